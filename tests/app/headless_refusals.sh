#!/usr/bin/env bash
# The headless binary refuses bad options and numbers with exit 2 and a clear
# message, before it touches any data; and a signal stops a long run with the
# saves of a closing game.
set -u
bin="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir/scripts"
fail=0
source "$(dirname "$0")/refusal_cases.sh"

printf 'wait 100000000000000000000\n' >"$dir/scripts/huge_wait.txt"
printf 'pause 1%0400d\n' 0 >"$dir/scripts/huge_pause.txt"
printf 'pause 1000000000000\n' >"$dir/scripts/far_pause.txt"
printf 'wait 0x10\n' >"$dir/scripts/hex_wait.txt"
printf 'wait 1e400\n' >"$dir/scripts/overflow_wait.txt"
printf 'wait inf\n' >"$dir/scripts/inf_wait.txt"
printf 'clock +\n' >"$dir/scripts/bare_clock.txt"
printf 'tap Btn_Buy#99999999\n' >"$dir/scripts/far_index.txt"

# args | text the message must contain
cases=(
  "--run-for 315360001|--run-for takes 0 to"
  "--run-for inf|--run-for expects a number"
  "--run-for nan|--run-for expects a number"
  "--run-for -5|--run-for expects a number"
  "--run-for 0x10|--run-for expects a number"
  "--run-for 1e400|--run-for expects a number"
  "--start-time 2031-03-10|--start-time takes"
  "--start-time 2031-02-30T00:00:00|--start-time takes"
  "--seed +5|--seed takes a whole number"
  "--seed 0x10|--seed takes a whole number"
  "--seed -1|--seed takes a whole number"
  "--seed 18446744073709551616|--seed takes a whole number"
  "--data-dir |--data-dir needs a folder"
  "--script $dir/scripts|is a folder"
  "--script $dir/scripts/huge_wait.txt|huge_wait.txt:1: wait takes 0 to"
  "--script $dir/scripts/huge_pause.txt|huge_pause.txt:1: pause takes 0 to"
  "--script $dir/scripts/far_pause.txt|far_pause.txt:1: pause takes 0 to"
  "--script $dir/scripts/hex_wait.txt|hex_wait.txt:1: wait expects a number"
  "--script $dir/scripts/overflow_wait.txt|overflow_wait.txt:1: wait expects a number"
  "--script $dir/scripts/inf_wait.txt|inf_wait.txt:1: wait expects a number"
  "--script $dir/scripts/bare_clock.txt|bare_clock.txt:1: clock expects a number"
  "--script $dir/scripts/far_index.txt|far_index.txt:1: tap names an object"
  "--script $dir/scripts/missing.txt|cannot read the script"
  "--frobnicate|unknown option --frobnicate"
)
REFUSAL_ENV=()
expect_refusals "$bin" "$dir/data" "${cases[@]}"
[[ ! -e "$dir/data" ]] || { echo "FAIL: a refused run created the data folder"; fail=1; }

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
