#!/usr/bin/env bash
# Automatic play of an hour and of a day, each on a data folder on the disk and
# on a tmpfs, side by side: wall and CPU seconds of the whole process, and what
# the store wrote, per hour of play (the store's own counts, told as it closes:
# commits, rows written, full syncs and the disk syncs asked of the system).
#   bench/autoplay_disk.sh BIN [DISK_FOLDER] [TMPFS_FOLDER] [RUNS]
# An hour is reported as its best of RUNS, a day as its median; each run starts
# from a new shop with the same seed and start time.
set -u
bin="$1"
disk="${2:-$(dirname "$bin")/bench_autoplay}"
tmpfs="${3:-/dev/shm/snug_bench_autoplay_$$}"
runs="${4:-3}"
[[ -x "$bin" ]] || { echo "no headless binary at $bin"; exit 1; }
[[ -d /dev/shm ]] || tmpfs="$disk-tmp"
echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-6s %9s %9s %11s %11s %11s %11s\n' run on "wall s" "cpu s" commits/h rows/h syncs/h fdatasync/h

# One run: "wall cpu commits rows syncs fdatasyncs" on one line.
one() {
  local folder="$1" seconds="$2" log times
  rm -rf "$folder" && mkdir -p "$folder"
  log="$folder.log"
  times="$folder.time"
  /usr/bin/time -f "%e %U %S" -o "$times" "$bin" --data-dir "$folder" --seed 1 \
    --start-time "2024-05-01 09:00:00" --autoplay --run-for "$seconds" >"$log" 2>&1
  local counts
  counts=$(grep -o "backend: closed after .*" "$log" | tail -1 |
    sed -E 's/.* ([0-9]+) commits, ([0-9]+) rows written, ([0-9]+) full syncs, ([0-9]+) disk syncs.*/\1 \2 \3 \4/')
  awk -v c="${counts:-0 0 0 0}" '{ split(c, n, " "); printf "%s %s %s %s %s %s\n", $1, $2 + $3, n[1], n[2], n[3], n[4] }' "$times"
  rm -rf "$folder" "$log" "$times"
}

# The best (hour) or the median (day) of the runs, by wall time.
report() {
  local seconds="$1" where="$2" folder="$3" pick="$4" lines=()
  for ((r = 1; r <= runs; ++r)); do lines+=("$(one "$folder" "$seconds")"); done
  printf '%s\n' "${lines[@]}" | sort -n | awk -v pick="$pick" -v n="$runs" -v h="$((seconds / 3600))" \
    -v label="$((seconds / 3600))h" -v where="$where" '
    { row[NR] = $0 }
    END {
      split(row[pick == "best" ? 1 : int((n + 1) / 2)], f, " ")
      printf "%-6s %-6s %9.2f %9.2f %11.0f %11.0f %11.0f %11.0f\n", label, where, f[1], f[2], f[3] / h, f[4] / h, f[5] / h, f[6] / h
    }'
}

for seconds in 3600 86400; do
  pick=$([[ $seconds -eq 3600 ]] && echo best || echo median)
  report "$seconds" disk "$disk/run" "$pick"
  report "$seconds" tmpfs "$tmpfs/run" "$pick"
done
echo "(an hour: best of $runs; a day: median of $runs; load at the end: $(cut -d' ' -f1-3 /proc/loadavg))"
rm -rf "$disk" "$tmpfs"
