#include "platform/files.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace plat {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Error("cannot write " + path.string());
      return false;
    }
    out << content;
    out.flush();
    if (!out) {
      Log::Error("cannot write " + path.string());
      return false;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    Log::Error("cannot replace " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace plat
