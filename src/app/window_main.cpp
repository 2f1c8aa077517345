// The desktop game: the window front end over the runtime.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/common/data_folder.h"
#include "app/common/data_folder_notice.h"
#include "app/common/option_checks.h"
#include "app/common/scenes.h"
#include "app/window/window_front_end.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace {

// After the closing pause's saves are sent, the loop runs this long so their answers land.
constexpr double kDrainSeconds = 2.0;

struct Args {
  std::filesystem::path dataDir;
  snugwin::RunOptions run;
};

// The language of the desktop's messages, as the locale variables name it.
std::string SystemLocale() {
  // The first variable that is set and not empty wins: with LC_ALL empty, LC_MESSAGES unset and
  // LANG "de_DE.UTF-8", the result is "de_DE.UTF-8". With none set it is an empty string.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return {};
}

// Starts from the default data folder and lets the options override it; an option given twice
// keeps its last value. On false, the caller prints error and must not use args.
bool Parse(int argc, char** argv, Args& args, std::string& error) {
  args.dataDir = DefaultDataDir();
  bool after = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i onto the value, so the loop does not read it as an option. Null when the option is
    // the last argument.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--data-dir" || a == "--screenshot" || a == "--after") {
      const char* v = value();
      if (!v) {
        error = a + " needs a value";
        return false;
      }
      if (a == "--data-dir") {
        if (auto why = DataDirProblem(v)) {
          error = *why;
          return false;
        }
        args.dataDir = v;
      } else if (a == "--screenshot") {
        if (!*v) {
          error = "--screenshot needs a file name";
          return false;
        }
        args.run.screenshot = v;
      } else {
        auto seconds = ParseSecondsOption("--after", v, error);
        if (!seconds) return false;
        args.run.screenshotAfter = *seconds;
        after = true;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Checked after the loop so that the two options may come in either order. The flag is needed
  // because a delay of 0 looks the same as none given.
  if (after && args.run.screenshot.empty()) {
    error = "--after goes with --screenshot FILE";
    return false;
  }
  return true;
}

}  // namespace

// Returns 2 for a bad option or data folder, 1 when the window does not start or the screenshot
// fails, and 0 otherwise.
int main(int argc, char** argv) {
  Args args;
  std::string error;
  if (!Parse(argc, argv, args, error)) {
    std::cerr << "snugshop: " << error << "\n"
              << "usage: snugshop [--data-dir DIR] [--screenshot FILE --after SECONDS]\n";
    return 2;
  }
  std::error_code ec;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(args.dataDir, ec);
  if (ec) {
    std::cerr << "snugshop: cannot use the data folder " << args.dataDir << ": " << ec.message() << "\n";
    return 2;
  }
  plat::Log::SetEcho(true);
  const std::filesystem::path resources = plat::Resources::Locate(std::filesystem::absolute(argv[0]));
  // Set before the window is built, which looks for its art under this root.
  plat::Resources::SetRoot(resources);

  const std::filesystem::path& data = args.dataDir;
  // Declared before the runtime and the window, so it is destroyed after both.
  plat::Env env;
  plat::LocalBackend* backend = WireDataFolder(env, data, resources);
  env.device.systemLanguage = plat::SystemLanguageFromLocale(SystemLocale());

  plat::Runtime rt;
  // Before the scenes, so that their sound and input reach this window.
  snugwin::WindowFrontEnd window(rt);
  if (!window.ok()) return 1;
  RegisterScenes(rt);
  // Storage trouble is shown to the player, and the game still starts.
  if (!backend->StorageReady()) ShowDataFolderProblem(rt, backend->StorageProblem());
  StartGame(rt);
  int code = window.Run(args.run);
  // Run has paused the game by now, whatever its result. The window is still alive while this
  // runs.
  rt.RunFor(kDrainSeconds);
  return code;
}
