#!/usr/bin/env bash
# Two game days of play by the automatic player on a new guest's data folder:
# the summary it writes at exit shows every feature of the list below used at
# least once (every screen of the game among them, so a screen the player cannot
# reach fails here), no error line is logged, and the massage room serves guests
# in every game hour. `headless_autoplay_soak.sh BIN DIR [SECONDS] [SEED]`.
set -u
bin="$1"
dir="$2"
seconds="${3:-172800}"
seed="${4:-1}"
source "$(dirname "$0")/autoplay_run.sh"
start=$(date +%s)
run_autoplay "$bin" "$dir" "$seconds" "$seed"
echo "played $seconds s of game in $(( $(date +%s) - start )) s of wall time"
no_error_lines "$dir/autoplay.log"

python3 - "$dir/data/autoplay_summary.json" "$dir/autoplay.log" <<'PY'
import json, sys
# The social login is taken from the options' offer (the ranking's offer is then no longer shown);
# after it the leaderboard and the cloud-data popup open.
LOGIN_ROAD = ["login", "screen UI-Popup_FB_LoginByOption", "screen UI-Popup_Rank", "screen UI-Popup_CloudData"]
FEATURES = [
    # roads
    "buy place", "buy furnishing", "upgrade facility", "hire staff", "hire business staff", "level business staff",
    "learn skill", "level skill", "promote", "repick hire", "dismiss staff", "instant rest", "boost",
    "counter video", "train video", "bonus video", "store purchase", "offerwall", "daily gift",
    "attendance from menu", "dictionary", "options", "emperor pickup", "learn wig",
    # screens
    "screen UI-Popup_Facility", "screen UI-Popup_Facility_Info_Massage", "screen UI-Popup_Facility_Info_Hair",
    "screen UI-Popup_Facility_Info_Restroom", "screen UI-Popup_Staff", "screen UI-Popup_Dismiss_Message",
    "screen UI-Popup_Staff_Massage_Training", "screen UI-Popup_Staff_Massage_Training_Result",
    "screen UI-Popup_Staff_Hair_Detail", "screen UI-Popup_Staff_Hair_Training", "screen UI-Popup_Confirm_SalestandBuy",
    "screen UI-Popup_Confirm_SalestandToAd", "screen UI-Popup_OfferwallReward", "screen UI-Popup_Dictionary_Info_Guest",
    "screen UI-Popup_Confirm_Store",
    "screen UI-Popup_Employee_Staff_Select", "screen UI-Popup_Employee_Staff_Result",
    "screen UI-Popup_Staff_Massage_Detail", "screen UI-Popup_Staff_Massage_Confirm_Dismiss",
    "screen UI-Popup_Staff_Business_Detail", "screen UI-Popup_Rest_Staff", "screen UI-Popup_Massage_Skill",
    "screen UI-Popup_Massage_Skill_Info", "screen UI-Popup_Menu", "screen UI-Popup_Quest",
    "screen UI-Popup_Attendance", "screen UI-Popup_Dictionary", "screen UI-Popup_Option",
"screen UI-Popup_Store", "screen UI-Popup_Offerwall",
    "screen UI-Popup_AD_Boostmode", "screen UI-Popup_Confirm_Counter_Apple", "screen UI-Popup_Train_Adventure",
    "screen UI-Popup_Confirm_AchievementBonus", "screen UI-Popup_GuideQuest", "screen UI-Popup_Report",
    "screen UI-Popup_Report_Result", "screen UI-Popup_Rest_SpeechBox", "screen UI-Popup_Salestand",
    "screen UI-Popup_Sale_Item_Detail", "screen UI-Popup_Sale_Craft_Item",
]
FEATURES += LOGIN_ROAD
try:
    used = {f["feature"]: f for f in json.load(open(sys.argv[1]))["features"]}
except (OSError, ValueError, KeyError) as e:
    sys.exit("no readable summary at %s: %s" % (sys.argv[1], e))
missing = [f for f in FEATURES if f not in used or used[f]["count"] < 1]
if missing:
    sys.exit("features never used:\n  " + "\n  ".join(missing))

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
