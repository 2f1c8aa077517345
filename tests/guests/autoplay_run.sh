# Sourced by the autoplay soaks. `run_autoplay BIN DIR SECONDS [SEED] [START]` plays a new
# guest's shop in DIR/data with a fixed seed (1 unless given), from START ("YYYY-MM-DD
# HH:MM:SS") when given, logs to DIR/autoplay.log, and
# stops the test when the game does not exit cleanly. `run_scenario BIN DIR
# SCRIPT` plays DIR/SCRIPT the same way into DIR/play.log. `no_error_lines LOG`
# stops the test on any error line the game logged.
run_autoplay() {
  local bin="$1" dir="$2" seconds="$3" seed="${4:-1}" start=()
  [[ -n "${5:-}" ]] && start=(--start-time "$5")
  rm -rf "$dir" && mkdir -p "$dir"
  "$bin" --data-dir "$dir/data" --run-for "$seconds" --autoplay --seed "$seed" "${start[@]}" >"$dir/autoplay.log" 2>&1
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "autoplay exited $rc"; tail -20 "$dir/autoplay.log"; exit 1; }
}

run_scenario() {
  local bin="$1" dir="$2" script="$3"
  "$bin" --data-dir "$dir/data" --script "$dir/$script" --seed 1 >"$dir/play.log" 2>&1
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "the run exited $rc"; grep -F "$script" "$dir/play.log" || tail -20 "$dir/play.log"; exit 1; }
}

no_error_lines() {
  if grep -q "^\[error\]" "$1"; then
    echo "error lines:"; grep "^\[error\]" "$1" | sort | uniq -c | head; exit 1
  fi
}
