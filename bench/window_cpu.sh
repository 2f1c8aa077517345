#!/usr/bin/env bash
# The real window binary under a private Xvfb: CPU share and resident memory
# of the whole process over a stretch of wall-clock time.
#   bench/window_cpu.sh BIN DATA_DIR [SECONDS] [WARMUP]
# DATA_DIR is used as it is (a new folder: a new player; an automatic play's
# folder: a busy shop). Prints the CPU share of one core, RSS at the start of
# the measure and at its end, and the window's frame count.
set -u
bin="$1"
data="$2"
seconds="${3:-30}"
warmup="${4:-15}"
hz=$(getconf CLK_TCK)
log=$(mktemp)
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
[[ -n "$display" ]] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" >"$log" 2>&1 &
pid=$!
sleep "$warmup"
rss() { awk '/VmRSS/ {print $2 / 1024 " MB"}' "/proc/$pid/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks); rss0=$(rss); w0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); rss1=$(rss); w1=$(date +%s.%N)
kill -TERM "$pid"; wait "$pid" 2>/dev/null
kill -TERM "$xvfb" 2>/dev/null
awk -v t="$((t1 - t0))" -v hz="$hz" -v w0="$w0" -v w1="$w1" \
  'BEGIN { printf "cpu %.1f%% of a core over %.0f s\n", 100 * t / hz / (w1 - w0), w1 - w0 }'
echo "rss $rss0 -> $rss1"
grep -h "Window: .* frames" "$log" || true
[[ -n "${KEEP_LOG:-}" ]] && cat "$log"; rm -f "$log"
