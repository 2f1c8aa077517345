#pragma once
// Whole files in the app's folders; writes go through a temporary file and a
// rename, so a crash never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content);

}  // namespace plat
