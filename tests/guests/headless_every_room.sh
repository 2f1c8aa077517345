#!/usr/bin/env bash
# A shop with every room opened by the scenario's grant, played by the automatic
# player: no error line, and the massage room, the hair room and the rest room
# each earn, the counter fills and the train is sent on its trip. Six hours:
# the player hires into every free place, and the work spread over them tires
# someone enough to rest only after a few hours. A whole day runs the same
# script longer.
set -u
bin="$1"
dir="$2"
seconds="${3:-21600}"
source "$(dirname "$0")/autoplay_run.sh"
rm -rf "$dir" && mkdir -p "$dir"
cat >"$dir/every_room.scenario" <<SCRIPT
wait 5
expect-log Scene loaded: Main
# a newcomer skips the tutorial on its first lines
tap Btn_Allskip
wait 2
tap Button_Confirm
wait 5
grant everything
expect-log Granted everything
autoplay $seconds
save
expect-saved UserData UserData_Hair_Open = 1
dump UserData
SCRIPT

run_scenario "$bin" "$dir" every_room.scenario
no_error_lines "$dir/play.log"
massage=$(grep -c "Guest dropped Apple .* (Massage)" "$dir/play.log")
hair=$(grep -c "Guest dropped Apple .* (Hair_Cut)" "$dir/play.log")
rests=$(grep -c "Rest Time :" "$dir/play.log")
saved() { grep -o "\"$1\":[-0-9.]*" "$dir/play.log" | tail -1 | cut -d: -f2; }
counter=$(saved UserData_Counter_Apple)
trip=$(saved UserData_TrainAdventure_Time)
reward=$(saved UserData_TrainAdventure_Reward)
[[ $massage -gt 0 ]] || { echo "the massage room earned nothing"; exit 1; }
[[ $hair -gt 0 ]] || { echo "the hair room earned nothing"; exit 1; }
[[ $rests -gt 0 ]] || { echo "nobody rested in the rest room"; exit 1; }
# The counter fills; the automatic player may have taken its apples already.
taken=$(grep -c "Counter apples taken: [1-9]" "$dir/play.log")
[[ $taken -gt 0 || ( -n $counter && $counter -gt 0 ) ]] ||
  { echo "the counter holds no apples (${counter:-none saved}) and paid none out"; exit 1; }
# Away on a trip, or back with a reward waiting: either way the train was sent.
[[ -n $trip && -n $reward ]] || { echo "the train's trip was not saved"; exit 1; }
awk -v t="$trip" -v r="$reward" 'BEGIN { exit !(t > 0 || r != 0) }' ||
  { echo "the train never left (trip $trip, reward $reward)"; exit 1; }
echo "every room ok over $seconds s: $massage massage pays, $hair hair pays, $rests rests," \
  "$counter apples in the counter ($taken payouts), train trip $trip s left, reward $reward"
