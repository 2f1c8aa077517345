// snugshop-headless: the game without a window, on virtual time (as fast as
// the machine allows) or at wall-clock pace, with the local stand-ins of the
// online services on a data folder.
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include "app/common/AutoPlayer.h"
#include "app/common/ScenarioScript.h"
#include "app/common/data_folder.h"
#include "app/common/option_checks.h"
#include "app/common/scenes.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "playerdata/Json_OptionData.h"
#include "tables/TableRegistry.h"

namespace fs = std::filesystem;

namespace {

// After the pause's saves are sent, the loop runs this long so their answers land.
constexpr double kDrainSeconds = 2.0;

// SIGINT and SIGTERM end any run at its next step, with the saves of a closing game.
volatile std::sig_atomic_t g_signal = 0;
void OnSignal(int sig) { g_signal = sig; }
bool Interrupted() { return g_signal != 0; }

struct Options {
  fs::path dataDir;
  std::optional<double> runFor;
  bool realtime = false;
  bool noInternet = false;
  bool autoplay = false;
  bool verbose = false;
  std::optional<uint64_t> seed;
  std::optional<plat::DateTime> startTime;
  fs::path script;
};

void Usage() {
  std::cerr
      << "usage: snugshop-headless [--data-dir DIR] [--run-for SECONDS | --realtime] [--no-internet]\n"
         "                         [--seed N] [--start-time \"YYYY-MM-DD HH:MM:SS\"] [--script FILE] [--autoplay]\n"
         "                         [--verbose]\n";
}

// A refused command line: the message says which option and why.
struct OptionError {
  std::string message;
};

// Seeds are plain decimal digits: no sign, no base prefix, no blanks, within 64 bits.
std::optional<uint64_t> ParseSeed(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  uint64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n, 10);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::variant<Options, OptionError> ParseOptions(int argc, char** argv) {
  Options o;
  bool dataDirGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--realtime") {
      o.realtime = true;
      continue;
    } else if (a == "--no-internet") {
      o.noInternet = true;
      continue;
    } else if (a == "--autoplay") {
      o.autoplay = true;
      continue;
    } else if (a == "--verbose") {
      o.verbose = true;
      continue;
    }
    if (a != "--data-dir" && a != "--run-for" && a != "--seed" && a != "--start-time" && a != "--script")
      return OptionError{"unknown option " + a};
    if (i + 1 >= argc) return OptionError{a + " needs a value"};
    std::string v = argv[++i];
    if (a == "--data-dir") {
      if (auto why = DataDirProblem(v)) return OptionError{*why};
      o.dataDir = v;
      dataDirGiven = true;
    } else if (a == "--run-for") {
      std::string why;
      auto s = ParseSecondsOption("--run-for", v, why);
      if (!s) return OptionError{why};
      o.runFor = s;
    } else if (a == "--seed") {
      auto n = ParseSeed(v);
      if (!n) return OptionError{"--seed takes a whole number from 0 to 18446744073709551615 in decimal, got " + v};
      o.seed = n;
    } else if (a == "--start-time") {
      auto at = ParseClockText(v);
      if (!at) return OptionError{"--start-time takes \"YYYY-MM-DD HH:MM:SS\" (UTC, years 1-9999), got " + v};
      o.startTime = at;
    } else {
      if (v.empty()) return OptionError{"--script needs a file name"};
      o.script = v;
    }
  }
  if (!dataDirGiven) o.dataDir = DefaultDataDir();
  return o;
}

// One run of the game on the data folder: Env, runtime and scenes.
class HeadlessGame : public ScenarioHost {
 public:
  HeadlessGame(const Options& options, fs::path resources, std::map<std::string, plat::Json> settings = {})
      : options_(options), resources_(std::move(resources)), settings_(std::move(settings)) {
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
    backend_ = nullptr;
  }

  plat::Runtime& runtime() override { return *rt_; }
  void Quit() override { Close(); }
  void Start() override { Boot(); }
  bool Running() const override { return rt_ != nullptr; }
  void Pause(double seconds) override {
    rt_->SetPaused(true);
    env_->backend->AdvanceServerTime(seconds);
    env_->device.AdvanceClock(seconds);
    rt_->SetPaused(false);
  }
  // The device's connection stays as set across a quit and the next start.
  void SetInternet(bool on) override {
    options_.noInternet = !on;
    if (env_) env_->device.internetReachable = on;
  }
  void AdvanceServerClock(double seconds) override {
    if (env_)
      env_->backend->AdvanceServerTime(seconds);
    else
      awaySeconds_ += seconds;  // the clock moves on while the game is closed; applied at the next start
  }
  std::optional<std::string> SetClock(plat::DateTime at) override {
    if (!env_) {
      clockAtStart_ = at;
      awaySeconds_ = 0;
      return std::nullopt;
    }
    double ahead = at.SecondsSince(backend_->ServerNow());
    if (ahead < 0) return "the server's clock never goes back; it is at " + backend_->ServerNow().ToString();
    env_->backend->AdvanceServerTime(ahead);
    env_->device.AdvanceClock(at.SecondsSince(env_->device.Now()));
    plat::Log::Info("Clock set: server " + backend_->ServerNow().ToString() + ", device " +
                    env_->device.Now().ToString());
    return std::nullopt;
  }
  void SetSetting(const std::string& key, const plat::Json& value) override {
    settings_[key] = value;
    if (env_) env_->settings.LoadFromJson({{key, value}});  // held to the setting's range
  }
  std::optional<plat::Json> ReadPref(const std::string& key) override {
    plat::Prefs stored(options_.dataDir / "prefs.json");
    plat::Prefs& prefs = env_ ? *env_->prefs : stored;
    if (!prefs.HasKey(key)) return std::nullopt;
    // A number reads the same whatever the fallback; a text does not.
    if (prefs.GetInt(key, 1) == prefs.GetInt(key, 2)) return plat::Json(prefs.GetInt(key));
    return plat::Json(prefs.GetString(key));
  }
  std::optional<std::string> ReadOptions() override {
    return plat::ReadFile(options_.dataDir / Json_OptionData::kFileName);
  }
  void SaveAll() override {
    for (SavedTable* table : TableRegistry::InLoadOrder()) table->SaveTable();
    rt_->RunFor(kDrainSeconds);
  }
  std::optional<std::string> ReadSaved(const std::string& key) override {
    if (!backend_) return std::nullopt;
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
  bool FolderInUse() const { return backend_->StorageProblemKind() == plat::BackendStorageProblem::InUse; }
  bool StopRequested() override { return Interrupted(); }

 private:
  void Boot() {
    const fs::path& data = options_.dataDir;
    env_ = std::make_unique<plat::Env>();
    rt_ = std::make_unique<plat::Runtime>();
    // The script's settings so far are in place before any stand-in reads them.
    backend_ = WireDataFolder(*env_, data, resources_, WireOptions{settings_, options_.startTime, options_.seed});
    env_->device.internetReachable = !options_.noInternet;
    if (!backend_->StorageReady()) return;  // main refuses to run on it
    if (clockAtStart_) {
      std::optional<plat::DateTime> at = std::exchange(clockAtStart_, std::nullopt);
      if (auto refused = SetClock(*at)) plat::Log::Error("Clock not set at start: " + *refused);
    }
    if (awaySeconds_ > 0) {
      env_->backend->AdvanceServerTime(awaySeconds_);
      env_->device.AdvanceClock(awaySeconds_);
      awaySeconds_ = 0;
    }
    RegisterScenes(*rt_);
    StartGame(*rt_);
  }

  Options options_;
  fs::path resources_;
  std::unique_ptr<plat::Env> env_;
  std::unique_ptr<plat::Runtime> rt_;
  plat::LocalBackend* backend_ = nullptr;
  std::map<std::string, plat::Json> settings_;
  std::optional<plat::DateTime> clockAtStart_;
  double awaySeconds_ = 0;
};

// At wall-clock pace until interrupted, or for `seconds` of wall-clock time when given.
void RunRealtime(plat::Runtime& rt, AutoPlayer* player, std::optional<double> seconds) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  const auto end = seconds ? last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(*seconds))
                           : clock::time_point::max();
  while (!Interrupted() && !rt.quitRequested() && clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto now = clock::now();
    rt.Advance(std::chrono::duration<double>(now - last).count());
    last = now;
    if (player) player->Update();
  }
}

// As fast as the machine allows; the automatic player acts after every step.
void RunVirtual(plat::Runtime& rt, AutoPlayer* player, double seconds) {
  if (player) {
    const double end = rt.time() + seconds;
    while (rt.time() < end && !rt.quitRequested() && !Interrupted()) {
      rt.Step();
      player->Update();
    }
    return;
  }
  rt.RunUntil([&] { return rt.quitRequested() || Interrupted(); }, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = ParseOptions(argc, argv);
  if (auto* error = std::get_if<OptionError>(&parsed)) {
    std::cerr << "snugshop-headless: " << error->message << "\n";
    Usage();
    return 2;
  }
  auto* options = &std::get<Options>(parsed);
  std::error_code ec;

  // The script is read and accepted before anything of the data folder is made.
  std::optional<ScenarioScript> script;
  if (!options->script.empty()) {
    if (fs::is_directory(options->script, ec)) {
      std::cerr << "the script " << options->script << " is a folder, not a file\n";
      return 2;
    }
    auto text = plat::ReadFile(options->script);
    if (!text) {
      std::cerr << "cannot read the script " << options->script << "\n";
      return 2;
    }
    ScenarioResult error;
    script = ScenarioScript::Parse(*text, error);
    if (!script) {
      std::cerr << options->script.string() << ":" << error.line << ": " << error.message << "\n";
      return error.badNumber ? 2 : 1;
    }
  }

  fs::create_directories(options->dataDir, ec);
  if (ec) {
    std::cerr << "cannot use the data folder " << options->dataDir << ": " << ec.message() << "\n";
    return 2;
  }

  plat::Log::SetEcho(true);
  if (!script) {
    // Nothing reads this run's log back, and the save chatter is for those who ask for it.
    plat::Log::SetCapacity(0);
    plat::Log::SetDebug(options->verbose);
  }
  if (options->seed) plat::Random::Seed(*options->seed);
  fs::path resources = plat::Resources::Locate(fs::absolute(argv[0]));
  plat::Resources::SetRoot(resources);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  HeadlessGame game(*options, resources, script ? script->OpeningSettings() : std::map<std::string, plat::Json>{});
  if (std::string problem = game.StorageProblem(); !problem.empty()) {
    std::cerr << "snugshop-headless: " << problem << "\n";
    return game.FolderInUse() ? 4 : 3;
  }
  int code = 0;
  if (script) {
    ScenarioResult result = script->Run(game);
    if (!result.ok) {
      std::cerr << options->script.string() << ":" << result.line << ": " << result.message << "\n";
      code = 1;
    }
  } else {
    AutoPlayer player(game.runtime());
    AutoPlayer* playing = options->autoplay ? &player : nullptr;
    if (options->realtime || !options->runFor)
      RunRealtime(game.runtime(), playing, options->runFor);
    else
      RunVirtual(game.runtime(), playing, *options->runFor);
    if (playing) playing->Write_Summary(options->dataDir);
  }
  if (Interrupted())
    plat::Log::Info("Stopped by signal " + std::to_string(int(g_signal)) + "; saving as the game closes");
  game.Close();
  return code;
}
