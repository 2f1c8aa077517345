// The full table load, on the test fixture's game.
#include <benchmark/benchmark.h>

#include "bench_game.h"

namespace {

// A known player's loading scene: every table read and laid over its shipped rows.
void BM_FullTableLoad(benchmark::State& state) {
  BenchGame game;
  if (!game.BootReturningPlayer()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  for (auto _ : state) {
    game.rt.LoadScene(1);
    if (!game.RunUntilMainStarted()) {
      state.SkipWithError("the load did not finish");
      return;
    }
  }
}
BENCHMARK(BM_FullTableLoad)->Unit(benchmark::kMillisecond);

// A known player back after 30 days away: the load with every offline catch-up.
void BM_OfflineCatchUp30Days(benchmark::State& state) {
  BenchGame game;
  if (!game.BootReturningPlayer()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  for (auto _ : state) {
    game.AdvanceServerTime(30.0 * 24 * 3600);
    game.rt.LoadScene(0);
    if (!game.RunUntilMainStarted()) {
      state.SkipWithError("the return did not finish");
      return;
    }
  }
}
BENCHMARK(BM_OfflineCatchUp30Days)->Unit(benchmark::kMillisecond);

}  // namespace
