#pragma once
// Whole files in the app's folders. A write goes to a temporary file that is
// synced, renamed over the old one, and then the folder is synced: a crash or a
// power cut leaves the old file or the new one, never half a file, and a write
// that returned true is on the disk. Files the game makes are the owner's only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace plat {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// mode: the new file's permission bits (before the umask). Failures are logged with the path.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, unsigned mode = 0600);
// As WriteFileAtomic, but a file that already holds exactly this content with these
// permissions is left as it is: no write and no sync for a save that changed nothing.
bool WriteFileAtomicIfChanged(const std::filesystem::path& path, const std::string& content, unsigned mode = 0600);
// Adds text at the end of a file, made the owner's only when it is new. Failures are logged.
bool AppendToFile(const std::filesystem::path& path, const std::string& text);

// One copy of the game per data folder: an exclusive lock on a file in the
// folder, held while the object lives. The system lets go of it when the
// process ends, however it ends, so a killed copy never leaves the folder locked.
class FolderLock {
 public:
  enum class Outcome {
    Held,           // this copy holds the folder
    HeldElsewhere,  // another running copy holds it
    Unavailable,    // no lock can be made there (the folder cannot be written)
  };
  static constexpr const char* kFileName = "snugshop.lock";
  // `why` says, for a person, what was found when the lock is not held.
  static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder, Outcome& outcome, std::string& why);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

// Temporary files of WriteFileAtomic that a killed writer left in the folder
// (not in its folders), removed; only for the folder's one holder (FolderLock).
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// The folder, its folders and every file in them made the owner's only (no
// bits for the group or others); each one found looser is logged.
void KeepPrivate(const std::filesystem::path& folder);

}  // namespace plat
