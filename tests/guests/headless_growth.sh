#!/usr/bin/env bash
# A few hours of play by the automatic player on a new guest's data folder grow
# the shop: the saved tables show more tables, cushions and other pieces bought,
# and more staff hired, than after its first minutes; no error line on the way.
set -u
bin="$1"
dir="$2"
hours="${3:-4}"
source "$(dirname "$0")/autoplay_run.sh"
rm -rf "$dir" && mkdir -p "$dir"
tables="Object_Massage Object_Hair Object_Rest Staff_Massage Staff_Hair"
{
  echo "autoplay 300"
  echo "save"
  for t in $tables; do echo "dump $t"; done
  echo "autoplay $((hours * 3600))"
  echo "save"
  for t in $tables; do echo "dump $t"; done
} >"$dir/growth.scenario"

run_scenario "$bin" "$dir" growth.scenario
no_error_lines "$dir/play.log"

python3 - "$dir/play.log" <<'PY'
import json, sys
dumps = {}
for line in open(sys.argv[1]):
    name, sep, value = line.partition(" = ")
    if sep and name in ("Object_Massage", "Object_Hair", "Object_Rest", "Staff_Massage", "Staff_Hair"):
        dumps.setdefault(name, []).append(json.loads(value))
if any(len(v) != 2 for v in dumps.values()) or len(dumps) != 5:
    sys.exit("the tables were not dumped before and after: %s" % {k: len(v) for k, v in dumps.items()})

def owned(rows, field, bands):
    # A place counts once whichever of its looks is owned.
    return len({r["index"] // 100 for r in rows if r.get(field) == 1 and r["index"] // 100 in bands})
def count(rows, field):
    return sum(1 for r in rows if r.get(field) == 1)

figures = {}
for when in (0, 1):
    d = {k: v[when] for k, v in dumps.items()}
    figures[when] = {
        "tables": owned(d["Object_Massage"], "Massage_get", range(101, 107)),
        "cushions": owned(d["Object_Rest"], "Restroom_get", range(301, 304)),
        "pieces": count(d["Object_Massage"], "Massage_get") + count(d["Object_Hair"], "Hair_get")
                  + count(d["Object_Rest"], "Restroom_get"),
        "staff": count(d["Staff_Massage"], "Staff_Massage_get") + count(d["Staff_Hair"], "Staff_Hair_get"),
    }
before, after = figures[0], figures[1]
shrunk = [k for k in before if after[k] <= before[k]]
if shrunk:
    sys.exit("the shop did not grow in %s: before %s, after %s" % (", ".join(shrunk), before, after))
print("growth ok: before %s, after %s" % (before, after))
PY
