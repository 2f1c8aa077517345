// snugshop-headless: the game without a window, on virtual time (as fast as
// the machine allows) or at wall-clock pace, with the local stand-ins of the
// online services on a data folder.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/common/AutoPlayer.h"
#include "app/common/ScenarioScript.h"
#include "app/common/data_folder.h"
#include "app/common/scenes.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace fs = std::filesystem;

namespace {

// After the pause's saves are sent, the loop runs this long so their answers land.
constexpr double kDrainSeconds = 2.0;

std::atomic<bool> g_interrupted{false};
void OnSignal(int) { g_interrupted = true; }

struct Options {
  fs::path dataDir;
  std::optional<double> runFor;
  bool realtime = false;
  bool noInternet = false;
  bool autoplay = false;
  std::optional<uint64_t> seed;
  fs::path script;
};

void Usage() {
  std::cerr << "usage: snugshop-headless [--data-dir DIR] [--run-for SECONDS | --realtime] [--no-internet]\n"
               "                         [--seed N] [--script FILE] [--autoplay]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (a == "--data-dir") {
      auto v = value();
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--run-for") {
      auto v = value();
      char* end = nullptr;
      double s = v ? std::strtod(v->c_str(), &end) : -1;
      if (!v || *end || s < 0) return std::nullopt;
      o.runFor = s;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--no-internet") {
      o.noInternet = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--seed") {
      auto v = value();
      char* end = nullptr;
      unsigned long long n = v ? std::strtoull(v->c_str(), &end, 10) : 0;
      if (!v || *end) return std::nullopt;
      o.seed = n;
    } else if (a == "--script") {
      auto v = value();
      if (!v) return std::nullopt;
      o.script = *v;
    } else {
      return std::nullopt;
    }
  }
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return o;
}

// One run of the game on the data folder: Env, runtime and scenes.
class HeadlessGame : public ScenarioHost {
 public:
  HeadlessGame(const Options& options, fs::path resources) : options_(options), resources_(std::move(resources)) {
    Boot();
  }
  ~HeadlessGame() override { Close(); }

  // The app goes to the background (the game saves), and the writes land.
  void Close() {
    if (!rt_) return;
    rt_->SetPaused(true);
    rt_->RunFor(kDrainSeconds);
    rt_.reset();
    env_.reset();
  }

  plat::Runtime& runtime() override { return *rt_; }
  void Restart() override {
    Close();
    Boot();
  }
  void Pause(double seconds) override {
    rt_->SetPaused(true);
    env_->backend->AdvanceServerTime(seconds);
    env_->device.AdvanceClock(seconds);
    rt_->SetPaused(false);
  }
  void SetInternet(bool on) override { env_->device.internetReachable = on; }
  void AdvanceServerClock(double seconds) override { env_->backend->AdvanceServerTime(seconds); }
  std::optional<std::string> ReadSaved(const std::string& key) override {
    std::string player = backend_->LoggedInPlayerId();
    if (player.empty()) player = backend_->PlayerIdForCustomId(env_->device.deviceUniqueIdentifier());
    if (player.empty()) return std::nullopt;
    auto rec = backend_->PeekUserData(player, key);
    if (!rec) return std::nullopt;
    return rec->value;
  }
  void Print(const std::string& line) override { std::cout << line << std::endl; }
  // Why the data folder's database cannot be used; empty when it can.
  std::string StorageProblem() const { return backend_->StorageReady() ? std::string() : backend_->StorageProblem(); }

 private:
  void Boot() {
    const fs::path& data = options_.dataDir;
    env_ = std::make_unique<plat::Env>();
    rt_ = std::make_unique<plat::Runtime>();
    backend_ = WireDataFolder(*env_, data, resources_);
    env_->device.internetReachable = !options_.noInternet;
    if (!backend_->StorageReady()) return;  // main refuses to run on it
    RegisterScenes(*rt_);
    StartGame(*rt_);
  }

  Options options_;
  fs::path resources_;
  std::unique_ptr<plat::Env> env_;
  std::unique_ptr<plat::Runtime> rt_;
  plat::LocalBackend* backend_ = nullptr;
};

void RunRealtime(plat::Runtime& rt, AutoPlayer* player) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!g_interrupted && !rt.quitRequested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto now = clock::now();
    rt.Advance(std::chrono::duration<double>(now - last).count());
    last = now;
    if (player) player->Update();
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto options = ParseOptions(argc, argv);
  if (!options) {
    Usage();
    return 2;
  }
  std::error_code ec;
  fs::create_directories(options->dataDir, ec);
  if (ec) {
    std::cerr << "cannot use the data folder " << options->dataDir << ": " << ec.message() << "\n";
    return 2;
  }

  std::optional<ScenarioScript> script;
  if (!options->script.empty()) {
    auto text = plat::ReadFile(options->script);
    if (!text) {
      std::cerr << "cannot read the script " << options->script << "\n";
      return 2;
    }
    ScenarioResult error;
    script = ScenarioScript::Parse(*text, error);
    if (!script) {
      std::cerr << options->script.string() << ":" << error.line << ": " << error.message << "\n";
      return 1;
    }
  }

  plat::Log::SetEcho(true);
  if (options->seed) plat::Random::Seed(*options->seed);
  fs::path resources = plat::Resources::Locate(fs::absolute(argv[0]));
  plat::Resources::SetRoot(resources);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  HeadlessGame game(*options, resources);
  if (std::string problem = game.StorageProblem(); !problem.empty()) {
    std::cerr << "snugshop-headless: " << problem << "\n";
    return 3;
  }
  int code = 0;
  if (script) {
    ScenarioResult result = script->Run(game);
    if (!result.ok) {
      std::cerr << options->script.string() << ":" << result.line << ": " << result.message << "\n";
      code = 1;
    }
  } else if (options->runFor && !options->realtime) {
    if (options->autoplay) AutoPlayer(game.runtime()).PlayFor(*options->runFor);
    else game.runtime().RunFor(*options->runFor);
  } else {
    AutoPlayer player(game.runtime());
    RunRealtime(game.runtime(), options->autoplay ? &player : nullptr);
  }
  game.Close();
  return code;
}
