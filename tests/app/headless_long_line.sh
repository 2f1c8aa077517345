#!/usr/bin/env bash
# Megabyte-long script lines are read under a memory limit far below what a copy
# of the line per word would take, and are answered with their fault, not a kill.
set -u
bin="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir"
fail=0
python3 - "$dir" <<'PY'
import sys
d = sys.argv[1]
mb = 1 << 20
open(d + "/quotes.txt", "w").write('"' * mb + "\n")                       # half a million empty words
open(d + "/words.txt", "w").write("expect-log" + " ab" * (mb // 3) + "\n")  # too many words
open(d + "/text.txt", "w").write("wait 1\nexpect-no-log " + "x" * mb + "\n" + "jump\n")
PY
# script | exit code | message
cases=(
  "quotes.txt|1|quotes.txt:1: unknown command"
  "words.txt|1|words.txt:1: expect-log: wrong number of arguments"
  "text.txt|1|text.txt:3: unknown command \"jump\""
)
for c in "${cases[@]}"; do
  IFS='|' read -r script code want <<<"$c"
  out="$( (ulimit -v 1000000; "$bin" --data-dir "$dir/data" --script "$dir/$script") 2>&1)"
  rc=$?
  if [[ $rc -ne $code ]] || ! grep -qF -- "$want" <<<"$out"; then
    echo "FAIL [$script]: exit $rc, output: $(head -c 300 <<<"$out")"
    fail=1
  fi
done
[[ ! -e "$dir/data" ]] || { echo "FAIL: a refused script created the data folder"; fail=1; }
[[ $fail -eq 0 ]] && echo "every long line answered within the memory limit"
exit $fail
