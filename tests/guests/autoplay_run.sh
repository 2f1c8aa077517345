# Sourced by the autoplay soaks: `run_autoplay BIN DIR SECONDS` plays a new
# guest's shop in DIR/data with a fixed seed, logs to DIR/autoplay.log, and
# stops the test when the game does not exit cleanly.
run_autoplay() {
  local bin="$1" dir="$2" seconds="$3"
  rm -rf "$dir" && mkdir -p "$dir"
  "$bin" --data-dir "$dir/data" --run-for "$seconds" --autoplay --seed 1 >"$dir/autoplay.log" 2>&1
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "autoplay exited $rc"; tail -20 "$dir/autoplay.log"; exit 1; }
}
