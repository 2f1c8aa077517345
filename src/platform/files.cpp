/*
 * Reads, replaces and appends to files, locks the data folder and keeps it tidy and private.
 * WriteFileAtomic carries the main path: write a temporary file, sync it, rename it over the
 * target, then sync the folder. Each step relies on the one before, so their order must stay.
 * FolderLock comes before RemoveLeftoverTemporaries, which would otherwise delete files another
 * running copy is still writing.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace plat {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // Opening a directory as a stream can succeed on some systems, so it is ruled out first. An
  // empty file gives an empty string, not nullopt.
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
    // One call may take only part of the data, so the loop moves on by what was accepted. A signal
    // that interrupts the call just repeats it.
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= size_t(n);
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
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
  // A name of this write's own: two writers of one file never share a temporary file.
  static std::atomic<unsigned> serial{0};
  std::filesystem::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    // O_EXCL refuses a name that already exists, such as one left by a dead process with the same
    // id; the next serial is then tried. Any other error ends the attempts.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Log::Error("cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a power cut could leave the new name on
  // incomplete content.
  bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  // Saved now because close may overwrite errno.
  int err = errno;
  ::close(fd);
  if (!written) {
    Log::Error("cannot write " + path.string() + ": " + std::strerror(err));
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // The temporary file sits in the target's own folder, so the rename stays within one file system
  // and swaps the name in one step.
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    Log::Error("cannot replace " + path.string() + ": " + ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // On failure here the new content is already in place; false means only that it may not survive
  // a power cut.
  if (!SyncFolder(path.parent_path())) {
    Log::Error("cannot make the new " + path.string() + " durable: " + std::strerror(errno));
    return false;
  }
  return true;
}

bool WriteFileAtomicIfChanged(const std::filesystem::path& path, const std::string& content, unsigned mode) {
  // Only bits beyond mode force a rewrite: with mode 0600, a file at 0644 has 0044 left over and
  // is written again, while 0400 passes. Size is checked before the content is read.
  struct stat st {};
  // The file itself is compared, not a remembered copy: one changed, removed or
  // opened wider from outside is written again.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777 & ~mode) == 0 &&
      st.st_size == off_t(content.size()))
    if (auto held = ReadFile(path); held && *held == content) return true;
  return WriteFileAtomic(path, content, mode);
}

// Not synced, so true means the system accepted the text, not that it is on disk. A failed write
// may leave part of it.
bool AppendToFile(const std::filesystem::path& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  bool written = WriteAll(fd, text);
  int err = errno;
  ::close(fd);
  if (!written) Log::Error("cannot write " + path.string() + ": " + std::strerror(err));
  return written;
}

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, Outcome& outcome, std::string& why) {
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // flock works on a read-only descriptor too, so an existing lock file can still be locked where
  // writing is denied.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    outcome = Outcome::Unavailable;
    why = "the lock file " + file.string() + " cannot be made: " + std::strerror(errno);
    return nullptr;
  }
  int rc;
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other copy.
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      outcome = Outcome::HeldElsewhere;
      why = "the data folder " + folder.string() + " is in use by another copy of the game";
    } else {
      outcome = Outcome::Unavailable;
      why = "the lock file " + file.string() + " cannot be locked: " + std::strerror(err);
    }
    return nullptr;
  }
  outcome = Outcome::Held;
  why.clear();
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing the descriptor releases the lock; the lock file itself stays in the folder.
FolderLock::~FolderLock() { ::close(fd_); }

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) continue;
    // "NAME.tmp" of older builds, or "NAME.tmp-PID-SERIAL".
    const std::string tail = name.substr(at + 4);
    // For "save.tmp-412-7" the tail is "-412-7" and the file goes; "save.tmp.bak" has the tail
    // ".bak" and stays.
    const bool ours = tail.empty() || (tail.size() > 1 && tail[0] == '-' &&
                                       tail.find_first_not_of("0123456789-", 1) == std::string::npos);
    if (!ours || !it->is_regular_file(ec)) continue;
    // Kept apart from ec, so one file that can't be removed doesn't end the loop.
    std::error_code removed;
    if (std::filesystem::remove(it->path(), removed))
      Log::Info("Removed a leftover temporary file " + it->path().string());
  }
}

void KeepPrivate(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Only the others' bits go: the owner's are the owner's choice (a folder kept read-only stays so).
  const auto tighten = [](const fs::path& p) {
    std::error_code e;
    fs::file_status st = fs::symlink_status(p, e);
    if (e || fs::is_symlink(st)) return;  // a link's target is not the folder's to change
    // A folder at 0755 has 0055 loose and ends at 0700; a file at 0644 ends at 0600.
    const fs::perms loose = st.permissions() & (fs::perms::group_all | fs::perms::others_all);
    if (loose == fs::perms::none) return;
    fs::permissions(p, loose, fs::perm_options::remove, e);
    if (e)
      Log::Error("cannot make " + p.string() + " private: " + e.message());
    else
      Log::Info("Made " + p.string() + " private (it could be read by others)");
  };
  if (!fs::is_directory(folder, ec)) return;
  tighten(folder);
  // By default this iterator doesn't descend through links to folders, so the walk stays inside
  // the tree.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_directory(st) || fs::is_regular_file(st)) tighten(it->path());
  }
}

}  // namespace plat
