#!/usr/bin/env bash
# The headless binary refuses bad options and numbers with exit 2 and a clear
# message, before it touches any data; and a signal stops a long run with the
# saves of a closing game.
set -u
bin="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir/scripts"
fail=0

printf 'wait 1e20\n' >"$dir/scripts/huge_wait.txt"
printf 'pause 1e300\n' >"$dir/scripts/huge_pause.txt"
printf 'pause 1e12\n' >"$dir/scripts/far_pause.txt"

# args | text the message must contain
cases=(
  "--run-for 1e20|--run-for takes 0 to"
  "--run-for inf|--run-for expects a number"
  "--run-for nan|--run-for expects a number"
  "--run-for -5|--run-for takes 0 to"
  "--seed 0x10|--seed takes a whole number"
  "--seed -1|--seed takes a whole number"
  "--seed 18446744073709551616|--seed takes a whole number"
  "--data-dir |--data-dir needs a folder"
  "--script $dir/scripts|is a folder"
  "--script $dir/scripts/huge_wait.txt|huge_wait.txt:1: wait takes 0 to"
  "--script $dir/scripts/huge_pause.txt|huge_pause.txt:1: pause takes 0 to"
  "--script $dir/scripts/far_pause.txt|far_pause.txt:1: pause takes 0 to"
  "--frobnicate|unknown option --frobnicate"
)
for c in "${cases[@]}"; do
  args="${c%%|*}"
  want="${c#*|}"
  read -r -a argv <<<"$args"
  [[ "$args" == "--data-dir " ]] && argv=(--data-dir "")
  out="$("$bin" --data-dir "$dir/data" "${argv[@]}" 2>&1)"
  rc=$?
  if [[ $rc -ne 2 ]] || ! grep -qF -- "$want" <<<"$out"; then
    echo "FAIL [$args]: exit $rc, output: $(head -2 <<<"$out")"
    fail=1
  fi
done
[[ ! -e "$dir/data/backend.sqlite3" ]] || { echo "FAIL: a refused run created a database"; fail=1; }

# A signal ends a run of ten years at its next step, and the game saves as it closes.
for sig in INT TERM; do
  rm -rf "$dir/run"
  "$bin" --data-dir "$dir/run" --run-for 315360000 --seed 1 >"$dir/sig.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do grep -q "Scene loaded: Main" "$dir/sig.log" && break; sleep 0.05; done
  kill -"$sig" "$pid"
  wait "$pid"
  rc=$?
  if [[ $rc -ne 0 ]] || ! grep -q "Stopped by signal" "$dir/sig.log" || ! grep -q "Game Data Save !!" "$dir/sig.log"; then
    echo "FAIL [SIG$sig]: exit $rc; $(tail -3 "$dir/sig.log")"
    fail=1
  fi
done
# --realtime with --run-for ends by itself after that much wall-clock time.
timeout 30 "$bin" --data-dir "$dir/rt" --realtime --run-for 0.5 --seed 1 >"$dir/rt.log" 2>&1
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL [--realtime --run-for 0.5]: exit $rc (124 is the guard's timeout)"; fail=1; }

[[ $fail -eq 0 ]] && echo "all refusals and signals as expected"
exit $fail
