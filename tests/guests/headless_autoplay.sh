#!/usr/bin/env bash
# An hour of play by the automatic player on a new guest's data folder: guests
# arrive, are served and pay, and the saved user record ends richer than it began.
set -u
bin="$1"
dir="$2"
source "$(dirname "$0")/autoplay_run.sh"
run_autoplay "$bin" "$dir" 3600
for line in "Guest arrived" "Guest served at massage table" "Guest dropped Apple"; do
  grep -q "$line" "$dir/autoplay.log" || { echo "the log never shows: $line"; tail -40 "$dir/autoplay.log"; exit 1; }
done

start=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["UserData_Apple"])' "$3")
printf 'expect-saved UserData UserData_Apple > %s\n' "$start" >"$dir/check.txt"
"$bin" --data-dir "$dir/data" --script "$dir/check.txt" --seed 1 >"$dir/check.log" 2>&1 ||
  { echo "the saved user record holds no more apples than the start ($start)"; tail -5 "$dir/check.log"; exit 1; }
echo "autoplay ok: $(grep -c 'Guest dropped Apple' "$dir/autoplay.log") apples dropped"
