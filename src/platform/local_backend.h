#pragma once
// The embedded back-end: the shared core (BackendService) on an SQLite store,
// one database file under the data folder (LocalBackend::DefaultFile).
//
//   auto be = std::make_unique<plat::LocalBackend>(plat::LocalBackend::DefaultFile(env.dataDir));
//
// Durability: WAL journal with synchronous=NORMAL. The writes of the calls
// answered in one loop step are one transaction, committed at the step's end;
// so a process killed between two steps keeps every write of the earlier one.
// The log is fully synced to the disk at most every full_sync_interval_ms of
// wall time and at once at a save of everything and at close (see
// BackendService), so a power cut loses at most that last stretch, and the
// file still opens clean. Statements are prepared once, with bound
// parameters only; a value equal to the stored one is not rewritten.
// Custom ids and social user ids are stored only as SHA-256 link hashes (the
// installation identifier's spare copy is the exception: it must be readable to
// repair its file); the file is made 0600.
// At open the file is checked on a read-only connection before anything is
// written to it: SQLite's integrity check (which also compares every index with
// its table), the schema version, and every table's columns and primary key. A
// file that cannot be opened, is damaged, read-only or has another schema is
// left as it is, its -wal too (a damaged one is also copied to FILE.damaged), is
// reported once in the log and by StorageProblem() with its path, on one line,
// and every call fails with "ServiceUnavailable". The last stamp the server clock
// served is kept in the file, and the next run's clock goes on from it when the
// wall clock is behind. An empty path keeps
// everything in memory.
#include <filesystem>

#include "platform/backend_service.h"
#include "platform/files.h"

namespace plat {

// The SQLite store on its own (exposed for tests and tools).
std::unique_ptr<BackendStore> MakeSqliteStore(const std::filesystem::path& file,
                                              std::unique_ptr<FolderLock> folderLock = nullptr);

class LocalBackend : public BackendService {
 public:
  // folderLock: the data folder's lock, let go of only after the last write is stored.
  explicit LocalBackend(const std::filesystem::path& databaseFile, BackendOptions options = {},
                        std::unique_ptr<FolderLock> folderLock = nullptr);
  // Refused without opening the file (another copy holds its folder): every call fails.
  LocalBackend(const std::filesystem::path& databaseFile, BackendStorageProblem refusal, const std::string& why);
  static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir) { return dataDir / "backend.sqlite3"; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace plat
