// The main scene's fixed step: what one 1/60 s of game time costs.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "core/GameManager.h"
#include "guests/Pooling_Guest.h"

namespace {

// A returning player's shop with nobody in it: the invitation timer is held
// back, or over the benchmark's hours of game time the pool's guests come in.
void BM_IdleShopFixedStep(benchmark::State& state) {
  BenchGame game;
  if (!game.BootReturningPlayer() || !GameManager::instance) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  auto* gm = GameManager::instance;
  for (auto _ : state) {
    gm->Invite_Time = 0;
    game.rt.Step();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["stepped"] = double(game.rt.steppedCount());
}
BENCHMARK(BM_IdleShopFixedStep);

// The same shop with every guest of the pool invited in and walking to a place.
void BM_BusyShopFixedStep(benchmark::State& state) {
  BenchGame game;
  if (!game.BootReturningPlayer() || !GameManager::instance) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  for (int i = 0; i < Pooling_Guest::kGuestCount; ++i) GameManager::instance->Spawn_Guest(0);
  game.rt.RunFor(1.0);
  int present = 0;
  for (auto* guest : Pooling_Guest::instance->List_Guest) present += guest->activeInHierarchy() ? 1 : 0;
  if (present < Pooling_Guest::kGuestCount) {
    state.SkipWithError("not every guest came in");
    return;
  }
  for (auto _ : state) game.rt.Step();
  state.SetItemsProcessed(state.iterations());
  state.counters["stepped"] = double(game.rt.steppedCount());
}
BENCHMARK(BM_BusyShopFixedStep);

}  // namespace
