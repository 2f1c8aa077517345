#!/usr/bin/env bash
# A day of play by the automatic player on a new guest's data folder: the whole
# tutorial is followed to its end, the sale stand's wig lessons included; at
# least one daily quest, one achievement and one guide quest are claimed; and
# no error line is logged on the way.
set -u
bin="$1"
dir="$2"
seed="${3:-1}"
source "$(dirname "$0")/autoplay_run.sh"
run_autoplay "$bin" "$dir" 86400 "$seed"
no_error_lines "$dir/autoplay.log"

for kind in "a daily quest" "an achievement" "a guide quest"; do
  grep -q "Automatic player claimed $kind\$" "$dir/autoplay.log" || { echo "no claim of $kind in the log"; exit 1; }
done

python3 - "$dir/data/backend.sqlite3" <<'PY'
import json, sqlite3, sys
saved = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from user_data"))
table = lambda key: json.loads(saved[key])
# A group is done when its first row is; the groups are the rows' tens.
groups = {}
for row in table("Tutorial"):
    groups.setdefault(row["index"] // 10 * 10, row)
undone = sorted(g for g, first in groups.items() if first["Tutorial_Get"] != 1)
if len(groups) < 11 or undone:
    sys.exit("tutorial groups not completed: %s (of %s)" % (undone, sorted(groups)))
# The claims the log names are in the tables too (the day's dailies are redrawn at midnight).
achievements = sum(r["Achievement_Quest_Complete"] == 1 for r in table("Quest_Achievement"))
guides = sum(r["Guide_Clear_Check"] == 1 for r in table("GuideQuest"))
if achievements < 1 or guides < 1:
    sys.exit("claimed in the saved tables: %d achievements, %d guide quests" % (achievements, guides))
user = table("UserData")
stand = [r for r in table("Object_Hair") if r["index"] == 20100]
if user["UserData_Hair_Salestand_Open"] != 2 or not stand or stand[0]["Hair_get"] != 1:
    sys.exit("the sale stand was not built and bought")
print("day ok: %d tutorial groups, %d achievements and %d guide quests claimed" % (len(groups), achievements, guides))
PY
