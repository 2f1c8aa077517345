#!/usr/bin/env bash
# The headless game killed with SIGKILL at twenty moments of an automatic run,
# each time started again on the same folder: it reaches the main scene, the
# database passes its integrity check, and no committed save is lost: the
# player's record stored after the kill is the one seen committed at it or a
# later one (the player spends, so the balance itself may go down). While the
# first run plays, a second copy on the folder is refused. Then a power cut is
# simulated (below).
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

# A power cut in the middle of play: the game is stopped at once (SIGSTOP) and
# its folder copied as the disk would hold it, the log cut back to its size at
# its last sync (seen by strace: the writes to the log and its syncs). The copy
# opens clean as the known player, and what it lost was written no earlier than
# the sync interval before the cut (200 ms, with room for a loaded machine).
if command -v strace >/dev/null; then
  cut_dir="$dir/power_cut"
  trace="$dir/power_cut.trace"
  rm -rf "$cut_dir"
  log="$dir/power_cut_run.log"
  strace -f -y -qq -s 0 -tt -e trace=pwrite64,fdatasync,fsync -e signal=none -o "$trace" \
    "$bin" --data-dir "$data" --autoplay --run-for 315360000 --seed 77 >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 800); do grep -q "Scene loaded: Main" "$log" && break; sleep 0.025; done
  sleep 1.5
  game=$(pgrep -P "$pid" -f snugshop-headless | head -1)
  kill -STOP "${game:-$pid}"
  stopped=$(date +%H:%M:%S.%N)
  # The log's synced size: the end of its frames at its last sync. The log
  # starts over (its header written again at 0) after a checkpoint; frames past
  # the current round's end are stale and dropping them loses nothing. A log
  # started over after the last sync cannot be cut back to it.
  # Also the time of the first write to the log after that sync: the oldest one a cut loses.
  read -r synced at restarted unsynced < <(awk -v wal="$db-wal>" '
    index($0, wal) && /pwrite64\(/ {
      match($0, /, [0-9]+, [0-9]+\) += [0-9]+/); split(substr($0, RSTART + 2, RLENGTH), n, /[ ,)=]+/)
      if (n[2] == 0) { top = 0; if (at != "") restarted = 1 }
      if (n[1] + n[2] > top) top = n[1] + n[2]
      if (first == "") first = $2
    }
    index($0, wal) && /(fdatasync|fsync)\(/ && / = 0$/ { synced = top; at = $2; restarted = 0; first = "" }
    END { print synced + 0, at, restarted + 0, (first == "" ? "-" : first) }' "$trace")
  # Everything of the folder; the shared-memory index lives in memory only, and a power cut takes it.
  cp -a "$data" "$cut_dir"
  rm -f "$cut_dir/backend.sqlite3-shm"
  age() { awk -v a="$1" -v b="$stopped" 'function s(t, p) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
    BEGIN { printf "%.3f", s(b) - s(a) }'; }
  lost=$(age "$at")
  kill -KILL "${game:-$pid}" 2>/dev/null; kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  if [[ "$restarted" -eq 1 || "$synced" -eq 0 ]]; then
    echo "note: the power cut's log could not be cut back (synced $synced, started over $restarted); not checked"
  else
    truncate -s "$synced" "$cut_dir/backend.sqlite3-wal"
    check="$(sqlite3 "$cut_dir/backend.sqlite3" 'PRAGMA integrity_check;' 2>&1)"
    if [[ "$check" != "ok" ]]; then echo "FAIL power cut: integrity check says: $check"; fail=1; fi
    # A quiet spell with nothing written needs no sync: only what the cut loses must be recent.
    oldest="nothing"
    if [[ "$unsynced" != "-" ]]; then
      oldest="$(age "$unsynced") s"
      if awk -v l="${oldest% s}" 'BEGIN { exit !(l > 1.0) }'; then
        echo "FAIL power cut: a write $oldest before the cut was not synced (last sync $lost s before it)"; fail=1
      fi
    fi
    echo "power cut: the log cut back from $(stat -c %s "$data/backend.sqlite3-wal") to $synced bytes," \
         "its last sync $lost s before the cut, the oldest write lost: $oldest"
    "$bin" --data-dir "$cut_dir" --run-for 5 --seed 98 >"$dir/power_cut_after.log" 2>&1
    rc=$?
    if [[ $rc -ne 0 ]] || ! grep -q "GetUserData - Tutorial Success" "$dir/power_cut_after.log"; then
      echo "FAIL power cut: the folder after it did not load the known player: exit $rc"
      tail -5 "$dir/power_cut_after.log"; fail=1
    fi
  fi
else
  echo "note: no strace (scripts/deps.sh installs it); the power cut is not checked"
fi

# One last start on the same folder: it loads the known player and closes cleanly.
"$bin" --data-dir "$data" --run-for 5 --seed 99 >"$dir/last.log" 2>&1
rc=$?
if [[ $rc -ne 0 ]] || ! grep -q "GetUserData - Tutorial Success" "$dir/last.log" ||
   ! grep -q "Scene loaded: Main" "$dir/last.log"; then
  echo "FAIL last start: exit $rc"; tail -5 "$dir/last.log"; fail=1
fi
[[ $fail -eq 0 ]] && echo "$kills kills, nothing lost"
exit $fail
