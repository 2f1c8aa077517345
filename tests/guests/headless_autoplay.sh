#!/usr/bin/env bash
# An hour of play by the automatic player on a new guest's data folder: guests
# arrive, are served and pay, and what they paid is banked or spent on the shop.
set -u
bin="$1"
dir="$2"
source "$(dirname "$0")/autoplay_run.sh"
run_autoplay "$bin" "$dir" 3600
for line in "Guest arrived" "Guest served at massage table" "Guest dropped Apple"; do
  grep -q "$line" "$dir/autoplay.log" || { echo "the log never shows: $line"; tail -40 "$dir/autoplay.log"; exit 1; }
done

# What the hour earned is banked or spent on the shop: more apples than the start,
# or more of the shop bought than a new one owns.
python3 - "$dir/data/backend.sqlite3" "$3" <<'PY' || exit 1
import json, sqlite3, sys
saved = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from user_data"))
start = json.load(open(sys.argv[2]))["UserData_Apple"]
apples = json.loads(saved["UserData"])["UserData_Apple"]
owned = sum(row["Massage_get"] for row in json.loads(saved["Object_Massage"]))
if apples <= start and owned <= 1:
    sys.exit("the hour's apples were neither banked (%d, started with %d) nor spent on the shop" % (apples, start))
PY
echo "autoplay ok: $(grep -c 'Guest dropped Apple' "$dir/autoplay.log") apples dropped"
