#!/usr/bin/env bash
# Six hours of play by the automatic player on a new guest's data folder: the
# shop still serves guests in the last hour. The game saves every five minutes,
# so the last hour is what the log shows after its 60th save.
set -u
bin="$1"
dir="$2"
source "$(dirname "$0")/autoplay_run.sh"
run_autoplay "$bin" "$dir" 21600
saves=$(grep -c "Game Data Save !!" "$dir/autoplay.log")
[[ $saves -ge 72 ]] || { echo "only $saves saves in six hours"; exit 1; }
last_hour=$(awk '/Game Data Save !!/ { saves++ } saves >= 60 && /Guest served at/ { served++ } END { print served + 0 }' \
  "$dir/autoplay.log")
total=$(grep -c "Guest served at" "$dir/autoplay.log")
[[ $last_hour -gt 0 ]] || { echo "no guest served in the last hour ($total in six hours)"; exit 1; }
echo "six hours ok: $total guests served, $last_hour in the last hour"
