#include "platform/local_backend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <system_error>

#include "platform/log.h"

namespace plat {
namespace {

const char* KindText(LinkKind kind) { return kind == LinkKind::CustomId ? "custom" : "social"; }

constexpr int kSchemaVersion = 1;
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(player_id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS links(kind TEXT NOT NULL, hash TEXT NOT NULL, player_id TEXT NOT NULL,
  PRIMARY KEY(kind, hash), UNIQUE(player_id, kind));
CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
  updated INTEGER NOT NULL, PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS statistics(player_id TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL,
  PRIMARY KEY(player_id, name));
CREATE INDEX IF NOT EXISTS statistics_by_name ON statistics(name);
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL,
  name TEXT NOT NULL, body TEXT NOT NULL, at INTEGER NOT NULL);
)";

class SqliteStore : public BackendStore {
 public:
  explicit SqliteStore(const std::filesystem::path& file) : file_(file) {
    std::string name = file.empty() ? std::string(":memory:") : file.string();
    if (!file.empty() && file.has_parent_path()) {
      std::error_code ec;
      std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!file.empty()) {
      // Made the owner's before SQLite sees it: the -wal and -shm files copy its mode.
      int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      if (fd >= 0) ::close(fd);
    }
    // No SQLITE_OPEN_URI: the name is a plain path, never parsed for options.
    int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      Broken(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
      return;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 3000);
    try {
      Exec("PRAGMA journal_mode=WAL");
      Exec("PRAGMA synchronous=FULL");
      Stmt check(*this, "PRAGMA quick_check");
      if (!check.Step() || check.Text(0) != "ok") throw StoreError("the integrity check failed: " + check.Text(0));
      Stmt version(*this, "PRAGMA user_version");
      int v = version.Step() ? int(version.Int(0)) : 0;
      if (v > kSchemaVersion) throw StoreError("the file was made by a newer version (schema " + std::to_string(v) + ")");
      Exec("BEGIN IMMEDIATE");
      try {
        Exec(kSchema);
        Exec("PRAGMA user_version=" + std::to_string(kSchemaVersion));
        Exec("COMMIT");
      } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
      }
    } catch (const StoreError& e) {
      Broken(e.what());
      return;
    }
    if (!file.empty()) {
      std::error_code ec;
      std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::replace, ec);
    }
  }
  ~SqliteStore() override {
    if (db_) sqlite3_close_v2(db_);
  }

  bool Ready() const override { return ready_; }
  std::string Problem() const override { return problem_; }

  // ---- statements
  class Stmt {
   public:
    Stmt(SqliteStore& s, const std::string& sql) : db_(s.db_) {
      if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &st_, nullptr) != SQLITE_OK) Throw();
    }
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt& Bind(int i, const std::string& v) {
      if (sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) Throw();
      return *this;
    }
    Stmt& Bind(int i, int64_t v) {
      if (sqlite3_bind_int64(st_, i, v) != SQLITE_OK) Throw();
      return *this;
    }
    bool Step() {
      int rc = sqlite3_step(st_);
      if (rc == SQLITE_ROW) return true;
      if (rc == SQLITE_DONE) return false;
      Throw();
    }
    void Run() {
      while (Step()) {
      }
    }
    std::string Text(int col) {
      const auto* p = sqlite3_column_text(st_, col);
      return p ? std::string(reinterpret_cast<const char*>(p), size_t(sqlite3_column_bytes(st_, col))) : std::string();
    }
    int64_t Int(int col) { return sqlite3_column_int64(st_, col); }
    void Reset() {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }

   private:
    [[noreturn]] void Throw() { throw StoreError(sqlite3_errmsg(db_)); }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
  };

  // One transaction; rolled back unless committed.
  class Tx {
   public:
    explicit Tx(SqliteStore& s) : s_(s) { s_.Exec("BEGIN IMMEDIATE"); }
    void Commit() {
      s_.Exec("COMMIT");
      done_ = true;
    }
    ~Tx() {
      if (!done_) sqlite3_exec(s_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

   private:
    SqliteStore& s_;
    bool done_ = false;
  };

  // ---- BackendStore
  std::optional<std::string> FindLink(LinkKind kind, const std::string& hash) override {
    Stmt q(*this, "SELECT player_id FROM links WHERE kind=?1 AND hash=?2");
    q.Bind(1, KindText(kind)).Bind(2, hash);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
  }
  std::optional<std::string> LinkOf(const std::string& playerId, LinkKind kind) override {
    Stmt q(*this, "SELECT hash FROM links WHERE player_id=?1 AND kind=?2");
    q.Bind(1, playerId).Bind(2, KindText(kind));
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
  }
  bool AccountExists(const std::string& playerId) override {
    Stmt q(*this, "SELECT 1 FROM accounts WHERE player_id=?1");
    q.Bind(1, playerId);
    return q.Step();
  }
  void CreateAccount(const std::string& playerId, LinkKind kind, const std::string& hash, DateTime created) override {
    Tx tx(*this);
    Stmt(*this, "INSERT INTO accounts(player_id, created) VALUES(?1, ?2)").Bind(1, playerId).Bind(2, created.seconds).Run();
    SetLinkIn(playerId, kind, hash);
    tx.Commit();
  }
  void SetLink(const std::string& playerId, LinkKind kind, const std::string& hash) override {
    Tx tx(*this);
    SetLinkIn(playerId, kind, hash);
    tx.Commit();
  }
  std::vector<std::string> PlayersWithLink(LinkKind kind) override {
    Stmt q(*this, "SELECT player_id FROM links WHERE kind=?1");
    q.Bind(1, KindText(kind));
    std::vector<std::string> out;
    while (q.Step()) out.push_back(q.Text(0));
    return out;
  }
  std::optional<PlayerProfile> Profile(const std::string& playerId) override {
    Stmt q(*this, "SELECT display_name, avatar_url FROM accounts WHERE player_id=?1");
    q.Bind(1, playerId);
    if (!q.Step()) return std::nullopt;
    return PlayerProfile{playerId, q.Text(0), q.Text(1)};
  }
  bool DisplayNameTaken(const std::string& name, const std::string& exceptPlayer) override {
    Stmt q(*this, "SELECT 1 FROM accounts WHERE display_name=?1 AND player_id<>?2 LIMIT 1");
    q.Bind(1, name).Bind(2, exceptPlayer);
    return q.Step();
  }
  void SetDisplayName(const std::string& playerId, const std::string& name) override {
    Stmt(*this, "UPDATE accounts SET display_name=?2 WHERE player_id=?1").Bind(1, playerId).Bind(2, name).Run();
  }
  void SetAvatarUrl(const std::string& playerId, const std::string& url) override {
    Stmt(*this, "UPDATE accounts SET avatar_url=?2 WHERE player_id=?1").Bind(1, playerId).Bind(2, url).Run();
  }
  std::map<std::string, UserDataRecord> UserData(const std::string& playerId,
                                                 const std::vector<std::string>& keys) override {
    std::map<std::string, UserDataRecord> out;
    if (keys.empty()) {
      Stmt q(*this, "SELECT key, value, updated FROM user_data WHERE player_id=?1");
      q.Bind(1, playerId);
      while (q.Step()) out[q.Text(0)] = UserDataRecord{q.Text(1), DateTime::FromUnix(q.Int(2))};
      return out;
    }
    Stmt q(*this, "SELECT value, updated FROM user_data WHERE player_id=?1 AND key=?2");
    for (const auto& k : keys) {
      q.Reset();
      q.Bind(1, playerId).Bind(2, k);
      if (q.Step()) out[k] = UserDataRecord{q.Text(0), DateTime::FromUnix(q.Int(1))};
    }
    return out;
  }
  void UpdateUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                      DateTime stamp) override {
    Tx tx(*this);
    Stmt q(*this,
           "INSERT INTO user_data(player_id, key, value, updated) VALUES(?1, ?2, ?3, ?4) "
           "ON CONFLICT(player_id, key) DO UPDATE SET value=excluded.value, updated=excluded.updated");
    for (const auto& [k, v] : data) {
      q.Reset();
      q.Bind(1, playerId).Bind(2, k).Bind(3, v).Bind(4, stamp.seconds).Run();
    }
    tx.Commit();
  }
  void EraseUserData(const std::string& playerId, const std::string& key) override {
    Stmt(*this, "DELETE FROM user_data WHERE player_id=?1 AND key=?2").Bind(1, playerId).Bind(2, key).Run();
  }
  int64_t LatestStamp() override {
    Stmt q(*this, "SELECT COALESCE(MAX(updated), 0) FROM user_data");
    return q.Step() ? q.Int(0) : 0;
  }
  std::map<std::string, int> Statistics(const std::string& playerId, const std::vector<std::string>& names) override {
    std::map<std::string, int> out;
    Stmt q(*this, "SELECT name, value FROM statistics WHERE player_id=?1");
    q.Bind(1, playerId);
    while (q.Step()) out[q.Text(0)] = int(q.Int(1));
    if (names.empty()) return out;
    std::map<std::string, int> picked;
    for (const auto& n : names)
      if (auto it = out.find(n); it != out.end()) picked.insert(*it);
    return picked;
  }
  void UpdateStatistics(const std::string& playerId, const std::map<std::string, int>& stats) override {
    Tx tx(*this);
    Stmt q(*this,
           "INSERT INTO statistics(player_id, name, value) VALUES(?1, ?2, ?3) "
           "ON CONFLICT(player_id, name) DO UPDATE SET value=excluded.value");
    for (const auto& [n, v] : stats) {
      q.Reset();
      q.Bind(1, playerId).Bind(2, n).Bind(3, int64_t(v)).Run();
    }
    tx.Commit();
  }
  std::vector<std::pair<std::string, int>> StatisticValues(const std::string& statistic) override {
    Stmt q(*this, "SELECT player_id, value FROM statistics WHERE name=?1");
    q.Bind(1, statistic);
    std::vector<std::pair<std::string, int>> out;
    while (q.Step()) out.emplace_back(q.Text(0), int(q.Int(1)));
    return out;
  }
  std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys) override {
    std::map<std::string, std::string> out;
    Stmt q(*this, "SELECT key, value FROM title_data");
    while (q.Step()) out[q.Text(0)] = q.Text(1);
    if (keys.empty()) return out;
    std::map<std::string, std::string> picked;
    for (const auto& k : keys)
      if (auto it = out.find(k); it != out.end()) picked.insert(*it);
    return picked;
  }
  void SetTitleData(const std::string& key, const std::string& value) override {
    Stmt(*this, "INSERT INTO title_data(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value")
        .Bind(1, key).Bind(2, value).Run();
  }
  void AppendEvent(const PlayerEventRecord& e) override {
    Stmt(*this, "INSERT INTO events(player_id, name, body, at) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, e.playerId).Bind(2, e.name).Bind(3, e.body).Bind(4, e.at.seconds).Run();
  }
  std::vector<PlayerEventRecord> Events(const std::string& playerId) override {
    Stmt q(*this, "SELECT player_id, name, body, at FROM events WHERE ?1='' OR player_id=?1 ORDER BY id");
    q.Bind(1, playerId);
    std::vector<PlayerEventRecord> out;
    while (q.Step()) out.push_back(PlayerEventRecord{q.Text(0), q.Text(1), q.Text(2), DateTime::FromUnix(q.Int(3))});
    return out;
  }
  std::optional<std::string> Meta(const std::string& key) override {
    Stmt q(*this, "SELECT value FROM meta WHERE key=?1");
    q.Bind(1, key);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
  }
  void SetMeta(const std::string& key, const std::string& value) override {
    Stmt(*this, "INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value")
        .Bind(1, key).Bind(2, value).Run();
  }

 private:
  void Exec(const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
      std::string text = msg ? msg : sqlite3_errmsg(db_);
      sqlite3_free(msg);
      throw StoreError(text);
    }
  }
  void SetLinkIn(const std::string& playerId, LinkKind kind, const std::string& hash) {
    Stmt(*this, "DELETE FROM links WHERE kind=?2 AND (player_id=?1 OR hash=?3)")
        .Bind(1, playerId).Bind(2, KindText(kind)).Bind(3, hash).Run();
    Stmt(*this, "INSERT INTO links(kind, hash, player_id) VALUES(?1, ?2, ?3)")
        .Bind(1, KindText(kind)).Bind(2, hash).Bind(3, playerId).Run();
  }
  void Broken(const std::string& why) {
    ready_ = false;
    problem_ = why;
    Log::Error("backend: cannot use the database " + file_.string() + ": " + why +
               "; online calls will fail until it is repaired or removed");
  }

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool ready_ = true;
  std::string problem_;
};

}  // namespace

std::unique_ptr<BackendStore> MakeSqliteStore(const std::filesystem::path& file) {
  return std::make_unique<SqliteStore>(file);
}

LocalBackend::LocalBackend(const std::filesystem::path& databaseFile, BackendOptions options)
    : BackendService(MakeSqliteStore(databaseFile), options), file_(databaseFile) {}

}  // namespace plat
