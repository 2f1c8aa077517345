#!/usr/bin/env bash
# The headless game killed with SIGKILL at twenty moments of an automatic run,
# each time started again on the same folder: it reaches the main scene, the
# database passes its integrity check, and no committed save is lost: the
# player's record stored after the kill is the one seen committed at it or a
# later one (the player spends, so the balance itself may go down). While the
# first run plays, a second copy on the folder is refused.
set -u
bin="$1"
dir="$2"
kills="${3:-20}"
rm -rf "$dir" && mkdir -p "$dir"
data="$dir/data"
db="$data/backend.sqlite3"
RANDOM=1811  # fixed moments, so a failure can be run again
fail=0

# "updated apples" of the player's record.
record() {
  sqlite3 -readonly -separator ' ' "file:$db?mode=ro" \
    "SELECT updated, json_extract(value, '\$.UserData_Apple') FROM user_data WHERE key = 'UserData';" 2>/dev/null |
    head -1
}

for ((k = 1; k <= kills; ++k)); do
  log="$dir/run$k.log"
  "$bin" --data-dir "$data" --autoplay --run-for 315360000 --seed "$k" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 400); do grep -q "Scene loaded: Main" "$log" && break; sleep 0.025; done
  if ! grep -q "Scene loaded: Main" "$log"; then
    echo "FAIL run $k: never reached the main scene"; tail -5 "$log"; kill -KILL "$pid"; wait "$pid"; exit 1
  fi
  if ((k == 1)); then
    # A second copy on the folder while this one plays: refused with its own exit code, at once.
    timeout 20 "$bin" --data-dir "$data" --run-for 5 --seed 1 >"$dir/second.log" 2>&1
    rc=$?
    if [[ $rc -ne 4 ]] || ! grep -q "in use by another copy of the game" "$dir/second.log"; then
      echo "FAIL a second copy on the folder: exit $rc"; tail -3 "$dir/second.log"; fail=1
    fi
  fi
  if ((k > 1)) && ! grep -q "GetUserData - Tutorial Success" "$log"; then
    echo "FAIL run $k: the killed shop was not loaded as a known player"; fail=1
  fi
  # 0 to 0.5 s into the play, at a moment of the fixed sequence.
  sleep "0.$(printf '%03d' $((RANDOM % 500)))"
  before="$(record)"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  check="$(sqlite3 "$db" 'PRAGMA integrity_check;' 2>&1)"
  if [[ "$check" != "ok" ]]; then
    echo "FAIL kill $k: integrity check says: $check"; fail=1
  fi
  after="$(record)"
  if [[ -n "$before" && ( -z "$after" || "${after%% *}" -lt "${before%% *}" ) ]]; then
    echo "FAIL kill $k: the record saved at ${before%% *} (apples ${before##* }) was committed before the kill;" \
         "stored after it: ${after:-nothing}"; fail=1
  fi
done

# One last start on the same folder: it loads the known player and closes cleanly.
"$bin" --data-dir "$data" --run-for 5 --seed 99 >"$dir/last.log" 2>&1
rc=$?
if [[ $rc -ne 0 ]] || ! grep -q "GetUserData - Tutorial Success" "$dir/last.log" ||
   ! grep -q "Scene loaded: Main" "$dir/last.log"; then
  echo "FAIL last start: exit $rc"; tail -5 "$dir/last.log"; fail=1
fi
[[ $fail -eq 0 ]] && echo "$kills kills, nothing lost"
exit $fail
