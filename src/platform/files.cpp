#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace plat {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {
bool WriteAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= size_t(n);
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, unsigned mode) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    Log::Error("cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  if (!written) {
    Log::Error("cannot write " + path.string() + ": " + std::strerror(err));
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    Log::Error("cannot replace " + path.string() + ": " + ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  if (!SyncFolder(path.parent_path())) {
    Log::Error("cannot make the new " + path.string() + " durable: " + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace plat
