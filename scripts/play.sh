#!/usr/bin/env bash
# Starts the game: the window when there is a display, else the headless game in real time.
set -euo pipefail
BUILD_DIR="${1:-build}"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x "$BUILD_DIR/snugshop" ]]; then
  exec "$BUILD_DIR/snugshop"
fi
if [[ -x "$BUILD_DIR/snugshop" ]]; then
  echo "play: no display found; starting snugshop-headless in real time instead"
fi
exec "$BUILD_DIR/snugshop-headless" --realtime
