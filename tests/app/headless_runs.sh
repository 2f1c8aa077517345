#!/usr/bin/env bash
# Two runs of the headless game on one data folder: the first (a new guest)
# exits cleanly and saves; the second loads the known player's tables; a third
# with --verbose prints the save chatter the others leave out.
set -u
bin="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir"

"$bin" --data-dir "$dir/data" --run-for 400 --seed 1 >"$dir/first.log" 2>&1
rc=$?
[[ $rc -eq 0 ]] || { echo "first run exited $rc"; tail -20 "$dir/first.log"; exit 1; }
grep -q "Game Data Save !!" "$dir/first.log" || { echo "first run never saved"; exit 1; }
grep -q "Scene loaded: Main" "$dir/first.log" || { echo "first run never reached the main scene"; exit 1; }
# Without --verbose a run without a script leaves the save chatter out.
! grep -q "Successfully updated" "$dir/first.log" || { echo "first run printed the save chatter"; exit 1; }

"$bin" --data-dir "$dir/data" --run-for 5 --seed 1 >"$dir/second.log" 2>&1
rc=$?
[[ $rc -eq 0 ]] || { echo "second run exited $rc"; tail -20 "$dir/second.log"; exit 1; }
grep -q "Login Type : 2" "$dir/second.log" || { echo "second run did not log in as the stored guest"; exit 1; }
grep -q "GetUserData - Tutorial Success" "$dir/second.log" || { echo "second run did not read the known player's tables"; exit 1; }
grep -q "Scene loaded: Main" "$dir/second.log" || { echo "second run never reached the main scene"; exit 1; }

"$bin" --data-dir "$dir/data" --run-for 120 --seed 1 --verbose >"$dir/verbose.log" 2>&1
rc=$?
[[ $rc -eq 0 ]] || { echo "verbose run exited $rc"; tail -20 "$dir/verbose.log"; exit 1; }
grep -q "Successfully updated user data" "$dir/verbose.log" || { echo "--verbose left the save chatter out"; exit 1; }
echo "both runs ok"
