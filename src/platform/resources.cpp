/*
 * Finds and reads text resources under one root folder kept for the whole process. Locate works
 * out where that folder is but does not set it; SetRoot does, and LoadText searches whichever root
 * is set at the time.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/files.h"

#ifndef SNUGSHOP_SOURCE_RESOURCES
#define SNUGSHOP_SOURCE_RESOURCES ""
#endif

namespace plat {
namespace {
std::filesystem::path& RootRef() {
  // Made on first use, so it is ready even for code that runs while other globals are still being
  // initialised.
  static std::filesystem::path root = SNUGSHOP_SOURCE_RESOURCES;
  return root;
}
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootRef() = root; }
const std::filesystem::path& Resources::Root() { return RootRef(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
  // Refuses two dots anywhere, even inside a name such as "a..b", so that a path cannot climb out
  // of the root.
  if (path.find("..") != std::string::npos) return std::nullopt;
  std::string folder = path, rest;
  // "00_Json/JsonData_13_Guest" splits into the folder "00_Json" and the rest "JsonData_13_Guest".
  // Only the folder is compared without case; the rest goes to the file system as written.
  if (auto slash = path.find('/'); slash != std::string::npos) {
    folder = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  std::error_code ec;
  // With the error code a missing root gives an empty walk, not an exception, and the result is
  // nothing.
  for (auto& entry : std::filesystem::directory_iterator(RootRef(), ec)) {
    std::string name = entry.path().filename().string();
    // A path without a slash names a file directly in the root, matched by its name without
    // extension, whatever that extension is.
    if (rest.empty()) {
      if (Lower(entry.path().stem().string()) == Lower(folder) && entry.is_regular_file())
        return ReadFile(entry.path());
      continue;
    }
    if (entry.is_directory() && Lower(name) == Lower(folder)) {
      // The order decides between files of the same name: "a.json" wins over "a.txt", and the name
      // exactly as given comes last.
      for (const char* ext : {".json", ".txt", ""}) {
        auto candidate = entry.path() / (rest + ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return ReadFile(candidate);
      }
    }
  }
  return std::nullopt;
}

std::filesystem::path Resources::Locate(const std::filesystem::path& executable) {
  // A variable that is set but empty counts as unset. Its path is returned without a look at
  // whether it exists.
  if (const char* env = std::getenv("SNUGSHOP_RESOURCES"); env && *env) return env;
  std::error_code ec;
  // Symbolic links are resolved first, so a linked binary finds the folder beside the real one.
  auto beside = std::filesystem::weakly_canonical(executable, ec).parent_path() / "resources";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return SNUGSHOP_SOURCE_RESOURCES;
}

}  // namespace plat
