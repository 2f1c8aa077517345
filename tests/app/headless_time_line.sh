#!/usr/bin/env bash
# Runs on one data folder continue one time line, and a run is repeatable:
#  - two chained hours end on the same day and clock as one two-hour run (the
#    first hour crosses midnight, so the calendar must move with it): the last
#    stamp served is two hours after the start, give or take what the closing
#    drain of each run serves (a call answered in its last 2 s);
#  - two runs with the same seed and start time save the same rows, byte for byte,
#    and the same files beside the database.
set -u
bin="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir"
start="2031-03-10 23:20:00"

run() {  # run FOLDER SECONDS [more options]
  local data="$1" seconds="$2"
  shift 2
  "$bin" --data-dir "$dir/$data" --run-for "$seconds" --seed 7 --start-time "$start" "$@" >>"$dir/$data.log" 2>&1
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "the run on $data exited $rc"; tail -20 "$dir/$data.log"; exit 1; }
}

# What the back-end holds, every row of every table, in a fixed order.
dump() {
  python3 - "$dir/$1/backend.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for (table,) in db.execute("select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name"):
    for row in db.execute("select * from %s order by 1, 2" % table):
        print(table, repr(row))
PY
}

clock_of() {  # the saved day count; fails unless the last stamp served is 7200-7202 s after the start
  python3 - "$dir/$1/backend.sqlite3" "$start" <<'PY'
import calendar, json, sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
served = int(db.execute("select value from meta where key='last_served'").fetchone()[0])
start = calendar.timegm(time.strptime(sys.argv[2], "%Y-%m-%d %H:%M:%S"))
user = json.loads(db.execute("select value from user_data where key='UserData'").fetchone()[0])
print("D_Day", user["UserData_D_Day"], "after", served - start, "s")
if not 7200 <= served - start <= 7202:
    sys.exit("the clock ended %d s after the start, not two hours" % (served - start))
PY
}

run once 7200 --autoplay
run chained 3600 --autoplay
run chained 3600 --autoplay
one="$(clock_of once)" || { echo "one two-hour run: $one"; exit 1; }
two="$(clock_of chained)" || { echo "two chained hours: $two"; exit 1; }
[[ "${one% after*}" == "${two% after*}" ]] || { echo "one two-hour run: $one; two chained hours: $two"; exit 1; }
grep -q "Login Time : 2031-03-11" "$dir/chained.log" || { echo "the second hour never reached the next day"; exit 1; }

run again 7200 --autoplay
dump once >"$dir/once.rows"
dump again >"$dir/again.rows"
if ! cmp -s "$dir/once.rows" "$dir/again.rows"; then
  echo "two runs with one seed and start time saved different rows:"
  diff "$dir/once.rows" "$dir/again.rows" | cut -c1-300 | head -20
  exit 1
fi
# The folder's other files (preferences, options, identifier, logs of the stand-ins) too.
for f in "$dir/once"/*; do
  name="$(basename "$f")"
  [[ "$name" == backend.sqlite3* || -d "$f" ]] && continue
  cmp -s "$f" "$dir/again/$name" || { echo "two runs with one seed and start time wrote different $name"; exit 1; }
done
echo "one time line ($one), repeatable ($(wc -l <"$dir/once.rows") rows alike)"
