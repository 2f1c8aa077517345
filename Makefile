# The two commands a person needs; both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build bench deps

deps:
	@bash scripts/deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)

play: build
	@bash scripts/play.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS) --timeout 300

# Both programs, the window's only where it was built (SDL2 present), then automatic play on the disk
# and on a tmpfs; the first failure stops the run.
bench: build
	@$(BUILD_DIR)/bench/snug_bench
	@if [ -x $(BUILD_DIR)/bench/snug_window_bench ]; then $(BUILD_DIR)/bench/snug_window_bench; \
	else echo "bench: no snug_window_bench (the window was not built)"; fi
	@bash bench/autoplay_disk.sh $(BUILD_DIR)/snugshop-headless
