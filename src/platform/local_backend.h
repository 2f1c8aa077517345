#pragma once
// The embedded back-end: the shared core (BackendService) on an SQLite store,
// one database file under the data folder (LocalBackend::DefaultFile).
//
//   auto be = std::make_unique<plat::LocalBackend>(plat::LocalBackend::DefaultFile(env.dataDir));
//
// Durability: WAL journal with synchronous=FULL, one transaction per updating
// call, so an update that was answered survives the process being killed.
// Statements are prepared with bound parameters only. Custom ids and social
// user ids are stored only as SHA-256 link hashes; the file is made 0600.
// A file that cannot be opened or is not a sound database (corrupt, made by a
// newer schema) gives one error log line; the game goes on and every call
// fails with "ServiceUnavailable". The file is left as it is, for a person.
// The server clock's floor and offset are kept in the file, so its time never
// goes backwards across runs. An empty path keeps everything in memory.
#include <filesystem>

#include "platform/backend_service.h"

namespace plat {

// The SQLite store on its own (exposed for tests and tools).
std::unique_ptr<BackendStore> MakeSqliteStore(const std::filesystem::path& file);

class LocalBackend : public BackendService {
 public:
  explicit LocalBackend(const std::filesystem::path& databaseFile, BackendOptions options = {});
  static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir) {
    return dataDir / "backend.sqlite3";
  }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace plat
