#pragma once
// Text resources shipped with the game, asked for by path without extension
// ("00_Json/JsonData_13_Guest"); the first folder's case does not matter.
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  static std::optional<std::string> LoadText(const std::string& path);
  // Where the shipped resources are: $SNUGSHOP_RESOURCES, beside the binary, or the source tree.
  static std::filesystem::path Locate(const std::filesystem::path& executable);
};

}  // namespace plat
