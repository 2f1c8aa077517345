// A save of every key on LocalBackend: 24 keys in updates of at most 10, as
// the game's save-all sends them, answered in one step and synced in full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/local_backend.h"
#include "platform/runtime.h"

namespace {

constexpr int kKeys = 24;

struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    char tmpl[] = "/tmp/snug_backend_bench_XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The save's updates; every value a few kilobytes, stamped with the round so that it changes.
std::vector<std::map<std::string, std::string>> SaveOfEveryKey(int64_t round) {
  std::vector<std::map<std::string, std::string>> updates(1);
  for (int k = 0; k < kKeys; ++k) {
    if (updates.back().size() == 10) updates.emplace_back();
    updates.back()["Key_" + std::to_string(k)] =
        "{\"round\":" + std::to_string(round) + ",\"rows\":\"" + std::string(2000, char('a' + k % 26)) + "\"}";
  }
  return updates;
}

void RunSaves(benchmark::State& state, bool changing) {
  BenchFolder folder;
  plat::Runtime rt;
  plat::BackendOptions options;
  options.latencySeconds = 0;
  plat::LocalBackend be(plat::LocalBackend::DefaultFile(folder.path), options);
  be.LoginWithCustomID("bench-device", true, nullptr, nullptr);
  rt.RunFor(0.1);
  if (!be.IsLoggedIn()) {
    state.SkipWithError("the login failed");
    return;
  }
  int64_t round = 0;
  for (auto _ : state) {
    int answered = 0;
    auto updates = SaveOfEveryKey(changing ? ++round : 0);
    be.RequestFullSync();  // as the game's save-all asks: synced in full once stored
    for (const auto& update : updates)
      be.UpdateUserData(
          update, [&] { ++answered; }, nullptr);
    rt.Step();
    if (answered != int(updates.size())) {
      state.SkipWithError("a save was not answered in its step");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_LocalBackendSaveOfEveryKey(benchmark::State& state) { RunSaves(state, true); }
BENCHMARK(BM_LocalBackendSaveOfEveryKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocalBackendUnchangedSaveOfEveryKey(benchmark::State& state) { RunSaves(state, false); }
BENCHMARK(BM_LocalBackendUnchangedSaveOfEveryKey)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
