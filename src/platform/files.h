#pragma once
// Whole files in the app's folders. A write goes to a temporary file that is
// synced, renamed over the old one, and then the folder is synced: a crash or a
// power cut leaves the old file or the new one, never half a file, and a write
// that returned true is on the disk.
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// mode: the new file's permission bits (before the umask). Failures are logged with the path.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, unsigned mode = 0666);

}  // namespace plat
