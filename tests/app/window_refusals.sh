#!/usr/bin/env bash
# The window binary refuses bad options with exit 2 and a message naming the
# option, as the headless one does, before it opens a window or touches any data.
set -u
bin="$1"
dir="$2"
rm -rf "$dir" && mkdir -p "$dir"
fail=0
source "$(dirname "$0")/refusal_cases.sh"

# args | text the message must contain
cases=(
  "--data-dir |--data-dir needs a folder"
  "--screenshot $dir/shot.png --after inf|--after expects a number"
  "--screenshot $dir/shot.png --after nan|--after expects a number"
  "--screenshot $dir/shot.png --after 1e20|--after expects a number"
  "--screenshot $dir/shot.png --after -1|--after expects a number"
  "--screenshot $dir/shot.png --after 315360001|--after takes 0 to"
  "--screenshot $dir/shot.png --after soon|--after expects a number"
  "--screenshot $dir/shot.png --after|--after needs a value"
  "--screenshot |--screenshot needs a file name"
  "--after 3|--after goes with --screenshot"
  "--frobnicate|unknown option --frobnicate"
)
# No display: a refusal must come before the window is opened.
REFUSAL_ENV=(DISPLAY= SDL_VIDEODRIVER=offscreen-none)
expect_refusals "$bin" "$dir/data" "${cases[@]}"
[[ ! -e "$dir/data" ]] || { echo "FAIL: a refused start created the data folder"; fail=1; }
[[ ! -e "$dir/shot.png" ]] || { echo "FAIL: a refused start wrote a screenshot"; fail=1; }
exit $fail
