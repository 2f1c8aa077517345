#!/usr/bin/env bash
# Two game days of play by the automatic player on a new guest's data folder:
# the summary it writes at exit shows every feature of its list used at
# least once (every screen of the game among them, so a screen the player cannot
# reach fails here), no error line is logged, and the massage room serves guests
# in every game hour. The list is autoplay_features.txt. The start time is fixed, so
# a seed plays the same two days (the special guests come by it).
# `headless_autoplay_soak.sh BIN DIR [SECONDS] [SEED] [START]`.
set -u
bin="$1"
dir="$2"
seconds="${3:-172800}"
seed="${4:-1}"
start_time="${5:-2026-01-05 09:00:00}"
source "$(dirname "$0")/autoplay_run.sh"
start=$(date +%s)
run_autoplay "$bin" "$dir" "$seconds" "$seed" "$start_time"
echo "played $seconds s of game in $(( $(date +%s) - start )) s of wall time"
no_error_lines "$dir/autoplay.log"

python3 - "$dir/data/autoplay_summary.json" "$dir/autoplay.log" "$(dirname "$0")/autoplay_features.txt" <<'PY'
import json, sys
FEATURES = [line.strip() for line in open(sys.argv[3])
            if line.strip() and not line.startswith("#") and not line.startswith("not reached ")]
try:
    used = {f["feature"]: f for f in json.load(open(sys.argv[1]))["features"]}
except (OSError, ValueError, KeyError) as e:
    sys.exit("no readable summary at %s: %s" % (sys.argv[1], e))
missing = [f for f in FEATURES if f not in used or used[f]["count"] < 1]
if missing:
    sys.exit("features never used:\n  " + "\n  ".join(missing))
# A popup the player found no way out of held the shop still.
stuck = [f for f in used if f.startswith("no way out of ")]
if stuck:
    sys.exit("popups without a way out the player knows:\n  " + "\n  ".join(stuck))

# Every game hour, as the player's hour lines mark them, has a massage served.
hours, served = [], 0
for line in open(sys.argv[2], errors="replace"):
    if line.startswith("Automatic player: game hour "):
        hours.append(served)
        served = 0
    elif line.startswith("Guest served at massage table"):
        served += 1
hours = hours[1:] + [served]  # the count before the first line belongs to no hour
idle = [h for h, n in enumerate(hours[:-1]) if n == 0]  # the last hour may be cut short
if idle:
    sys.exit("no massage served in game hours %s (served per hour: %s)" % (idle, hours))
print("soak ok: %d features used, %d hours each serving (fewest %d massages in an hour)" %
      (len(used), len(hours), min(hours[:-1] or [0])))
PY
