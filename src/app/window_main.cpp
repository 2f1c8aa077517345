// The desktop game: the window front end over the runtime.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/window/window_front_end.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

struct Args {
  std::filesystem::path dataDir;
  snugwin::RunOptions run;
};

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "snugshop";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "snugshop";
  return "snugshop-data";
}

bool Parse(int argc, char** argv, Args& args, std::string& error) {
  args.dataDir = DefaultDataDir();
  bool after = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--data-dir" || a == "--screenshot" || a == "--after") {
      const char* v = value();
      if (!v) {
        error = a + " needs a value";
        return false;
      }
      if (a == "--data-dir") {
        args.dataDir = v;
      } else if (a == "--screenshot") {
        args.run.screenshot = v;
      } else {
        char* end = nullptr;
        args.run.screenshotAfter = std::strtod(v, &end);
        if (end == v || *end || args.run.screenshotAfter < 0) {
          error = "--after needs a number of seconds, not \"" + std::string(v) + "\"";
          return false;
        }
        after = true;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (after && args.run.screenshot.empty()) {
    error = "--after goes with --screenshot FILE";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::string error;
  if (!Parse(argc, argv, args, error)) {
    std::cerr << "snugshop: " << error << "\n"
              << "usage: snugshop [--data-dir DIR] [--screenshot FILE --after SECONDS]\n";
    return 2;
  }
  plat::Log::SetEcho(true);

  plat::Env env;
  env.dataDir = args.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(env.dataDir, ec);
  env.device.persistentDataPath = env.dataDir;
  env.device.temporaryCachePath = env.dataDir / "cache";
  env.device.InitIdentifier(env.dataDir);

  plat::Runtime rt;
  snugwin::WindowFrontEnd window(rt);
  if (!window.ok()) return 1;
  return window.Run(args.run);
}
