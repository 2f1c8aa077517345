// The main scene's fixed step and the full table load, on the test fixture's game.
#include <benchmark/benchmark.h>

#include "support/GameFixture.h"

namespace {

class BenchGame : public GameFixture {
 public:
  void TestBody() override {}
  using GameFixture::BootReturningPlayer;
  using GameFixture::RunUntilMainStarted;
  using GameFixture::rt;
};

void BM_MainSceneFixedStep(benchmark::State& state) {
  BenchGame game;
  if (!game.BootReturningPlayer()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  for (auto _ : state) game.rt.Step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainSceneFixedStep);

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

}  // namespace
