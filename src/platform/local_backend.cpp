/*
 * Stores the back-end's accounts, links, player data, statistics, events and entity files in one
 * SQLite database behind the BackendStore interface. Opening goes in stages: the file is made if
 * absent, checked on a read-only connection, then opened for writing and prepared; a failure there
 * marks the store broken with a message. Writes go through Tx and cached Stmts. Between HoldWrites
 * and CommitHeld they gather in one transaction, in which BeginCall and EndCall let a single call
 * be undone. Commits are synced to the disk later, by FullSync or a checkpoint, and unsynced_
 * tells whether some still wait.
 */
#include "platform/local_backend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace plat {
namespace {

// These words are stored in links.kind, so changing one would leave the rows of existing files
// unfound.
const char* KindText(LinkKind kind) { return kind == LinkKind::CustomId ? "custom" : "social"; }

// Written to the file as user_version. A build refuses a file with a higher number than its own,
// so raising it shuts out older builds; a new table marked addedLater does not need that.
constexpr int kSchemaVersion = 1;
// SQLite's own default: the log is copied into the file once it holds this many pages.
constexpr int kCheckpointPages = 1000;
// Run at each open. IF NOT EXISTS leaves a table that is already there as it is, so a column added
// here does not reach old files, and the columns and keys must agree with ExpectedTables or the
// next open refuses the file.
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
CREATE TABLE IF NOT EXISTS entity_files(entity TEXT NOT NULL, name TEXT NOT NULL, content TEXT NOT NULL,
  updated INTEGER NOT NULL, PRIMARY KEY(entity, name));
CREATE TABLE IF NOT EXISTS file_uploads(token TEXT PRIMARY KEY, entity TEXT NOT NULL, name TEXT NOT NULL,
  content TEXT, UNIQUE(entity, name));
)";

// What a sound file holds: each table's columns in order and its primary key.
struct TableShape {
  const char* name;
  std::vector<std::string> columns;
  std::vector<std::string> primaryKey;
  // Added after the first files were made: a file may lack it (it is made at
  // open); older builds, which do not know it, still open the file.
  bool addedLater = false;
};
// Column order counts, since SchemaProblem compares whole lists. The last two tables may be absent
// from a file; the others may be absent only together, as in a new file.
const std::vector<TableShape>& ExpectedTables() {
  static const std::vector<TableShape> tables = {
      {"meta", {"key", "value"}, {"key"}},
      {"accounts", {"player_id", "display_name", "avatar_url", "created"}, {"player_id"}},
      {"links", {"kind", "hash", "player_id"}, {"kind", "hash"}},
      {"user_data", {"player_id", "key", "value", "updated"}, {"player_id", "key"}},
      {"statistics", {"player_id", "name", "value"}, {"player_id", "name"}},
      {"title_data", {"key", "value"}, {"key"}},
      {"events", {"id", "player_id", "name", "body", "at"}, {"id"}},
      {"entity_files", {"entity", "name", "content", "updated"}, {"entity", "name"}, true},
      {"file_uploads", {"token", "entity", "name", "content"}, {"token"}, true},
  };
  return tables;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// SQLite's report on one line: its lines joined, at most a few of them.
std::string OneLine(const std::string& report) {
  std::string out;
  int lines = 0;
  size_t from = 0;
  // Uses <= so that an empty report or one ending in a newline gives one last empty line, which is
  // skipped, before the loop ends.
  while (from <= report.size()) {
    size_t nl = report.find('\n', from);
    std::string line = report.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) {
      // Blank lines are not counted: "a", "b", "", "c", "d" comes out as "a; b; c; ...".
      if (++lines > 3) {
        out += "; ...";
        break;
      }
      out += (out.empty() ? "" : "; ") + line;
    }
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  return out;
}

// Also false when the path does not exist.
bool Writable(const std::filesystem::path& p) { return ::access(p.c_str(), W_OK) == 0; }

// A store over one SQLite connection. It starts ready and becomes broken at most once, in Broken;
// a store broken by the checks or by Prepare has already closed its connection. Failures of later
// statements are thrown as StoreError and do not change ready_.
class SqliteStore : public BackendStore {
 public:
  // Refused before it is opened: the file is not touched at all.
  SqliteStore(const std::filesystem::path& file, BackendStorageProblem kind, const std::string& why) : file_(file) {
    // No connection is opened, so db_ stays null and the destructor has nothing to commit or
    // close.
    Broken(kind, why);
  }
  SqliteStore(const std::filesystem::path& file, std::unique_ptr<FolderLock> folderLock)
      : folderLock_(std::move(folderLock)), file_(file) {
    // An empty path means a database in memory. It cannot use a write-ahead log, so AfterCommit is
    // not called, the counts stay at zero and Unsynced() stays false.
    if (file.empty()) {
      if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Broken(BackendStorageProblem::Unopenable, "cannot be made in memory");
        return;
      }
      Prepare();
      return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
      // Made the owner's before SQLite sees it: the -wal and -shm files copy its mode.
      int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      // Only the empty file is made here; SQLite fills it in Prepare. Failures other than a
      // read-only folder are not reported here: the read-only open that follows fails too and
      // tells the cause.
      if (fd >= 0)
        ::close(fd);
      else if (errno == EACCES || errno == EROFS) {
        Broken(BackendStorageProblem::ReadOnly,
               std::string("cannot be made: its folder is read-only (") + std::strerror(errno) + ")");
        return;
      }
    }
    // Checked on a read-only connection before anything is written: a file that
    // fails is left exactly as it is (a read-only connection never merges a -wal).
    if (!CheckedReadOnly()) return;
    // The folder matters as well as the file, because SQLite makes the -wal and -shm files beside
    // the database.
    if (!Writable(file) || (file.has_parent_path() && !Writable(file.parent_path()))) {
      Broken(BackendStorageProblem::ReadOnly,
             "is read-only (the file or its folder cannot be written); the shop was not opened, so that nothing "
             "played would be lost");
      return;
    }
    // No SQLITE_OPEN_URI: the name is a plain path, never parsed for options.
    // No SQLITE_OPEN_CREATE either: the file exists by now, or it cannot be made.
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
      Broken(BackendStorageProblem::Unopenable, "cannot be opened: " + Cause(rc));
      return;
    }
    Prepare();
    if (ready_) {
      // Also narrows a file that existed before with wider permissions. A failure lands in ec and
      // does not stop the store from being used.
      std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::replace, ec);
    }
  }
  ~SqliteStore() override {
    if (db_) {
      try {
        // The held transaction is committed first, as the sync covers only what is already in the
        // log. Both can throw, and an exception must not leave a destructor, so a failure is
        // logged and the connection is closed all the same.
        CommitHeld();
        FullSync();
      } catch (const StoreError& e) {
        Log::Error("backend: the last writes could not be stored in " + file_.string() + ": " + e.what());
      }
      CloseDb();
      if (!file_.empty())
        Log::Info("backend: closed after " + std::to_string(counts_.commits) + " commits, " +
                  std::to_string(counts_.rowsWritten) + " rows written, " + std::to_string(counts_.fullSyncs) +
                  " full syncs, " + std::to_string(counts_.fdatasyncs) + " disk syncs");
    }
  }

  bool Ready() const override { return ready_; }
  std::string Problem() const override { return problem_; }
  BackendStorageProblem ProblemKind() const override { return problemKind_; }

  // ---- statements: prepared once, kept for the life of the connection
  class Stmt {
   public:
    // Borrows the cached statement for this text. Two live Stmts with the same text would share
    // one cursor and its bindings, so a statement must be done with before the same text is used
    // again.
    Stmt(SqliteStore& s, const std::string& sql) : db_(s.db_), st_(s.Prepared(sql)) {}
    ~Stmt() {
      // Returns the statement to the cache ready for its next use. One left in the middle of its
      // rows would keep its read open, and old bindings could still point at a caller's text.
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt& Bind(int i, const std::string& v) {
      // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary may be passed.
      if (sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) Throw();
      return *this;
    }
    // A text the caller keeps unchanged until the statement has run: not copied.
    Stmt& BindKept(int i, const std::string& v) {
      if (sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_STATIC) != SQLITE_OK) Throw();
      return *this;
    }
    Stmt& Bind(int i, int64_t v) {
      if (sqlite3_bind_int64(st_, i, v) != SQLITE_OK) Throw();
      return *this;
    }
    // True while there is a row to read, false at the end; any other result throws. A write gives
    // no row, so for it the first false means it has run.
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
      // The bytes are asked for after the text, as the count belongs to the converted text. With
      // the count, a NUL inside a value is kept. A NULL column reads as an empty string, so a
      // query that must tell the two apart selects IS NOT NULL as well.
      return p ? std::string(reinterpret_cast<const char*>(p), size_t(sqlite3_column_bytes(st_, col))) : std::string();
    }
    int64_t Int(int col) { return sqlite3_column_int64(st_, col); }
    // Needed between two runs of one Stmt in a loop: SQLite refuses to bind to a statement that
    // has been stepped and not reset.
    void Reset() {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }

   private:
    // The statement is reset by its destructor, after the error code was read.
    [[noreturn]] void Throw() { throw StoreError(sqlite3_errmsg(db_)); }
    sqlite3* db_;
    sqlite3_stmt* st_;
  };

  // One atomic write: a savepoint, so it nests in a held step and is its own
  // transaction otherwise. Undone unless committed. Within a call none is
  // needed: a write that throws fails the call, and the call's own savepoint
  // undoes all of it.
  class Tx {
   public:
    explicit Tx(SqliteStore& s) : s_(s), own_(!s.inCall_) {
      if (!own_) return;
      // Must come before the savepoint. In a held step the savepoint then lies inside the step's
      // transaction; without that BEGIN it would be the outermost, and releasing it would commit
      // the write at once.
      s_.OpenHeld();
      s_.Run("SAVEPOINT w");
    }
    void Commit() {
      // With no held step, w is the outermost savepoint and its release is the commit. If the
      // release throws, done_ stays false and the destructor undoes the write.
      if (own_) s_.Run("RELEASE w");
      done_ = true;
    }
    ~Tx() {
      // Reached when a statement threw between the constructor and Commit, or when Commit itself
      // failed.
      if (own_ && !done_) s_.Undo("w");
    }

   private:
    SqliteStore& s_;
    const bool own_;
    bool done_ = false;
  };

  // ---- held steps and calls
  void HoldWrites() override { hold_ = true; }
  void CommitHeld() override {
    // The hold ends even when there is nothing to commit or the commit fails; later writes are
    // transactions of their own until HoldWrites is called again.
    hold_ = false;
    if (!open_) return;
    open_ = false;
    try {
      Run("COMMIT");
    } catch (const StoreError&) {
      // A failed COMMIT can leave the transaction open, and the next BEGIN would then be refused.
      // The step's writes are given up and the caller learns of it from the rethrown error.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
  // The step's first call opens its transaction and needs no savepoint of its
  // own: undoing it is undoing the transaction, which holds nothing else yet.
  void BeginCall() override {
    // Without a held step a call gets no bracket: inCall_ stays false, each Tx commits by itself
    // and EndCall returns false.
    if (!hold_) return;
    // Taken before OpenHeld sets open_. In a step of two calls the first finds no transaction and
    // gets true; the second finds it open, gets false and sets a savepoint, so undoing the second
    // keeps the first one's writes.
    callOpened_ = !open_;
    OpenHeld();
    if (!callOpened_) Run("SAVEPOINT call");
    inCall_ = true;
    // SQLite's running total of changed rows; EndCall compares with it to see whether this call
    // wrote anything.
    changesAtCall_ = sqlite3_total_changes64(db_);
  }
  bool EndCall(bool keep) override {
    if (!inCall_) return false;
    // Cleared first, so that a Tx after this point makes its own savepoint again, whichever way
    // the call ends.
    inCall_ = false;
    if (!keep) {
      if (callOpened_) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        open_ = false;  // the step's next write begins it again
      } else {
        // Takes back this call's writes only; those of the step's earlier calls stay in the
        // transaction.
        Undo("call");
      }
      return false;
    }
    // The writes now belong to the step and wait for CommitHeld. The call that opened the
    // transaction has no savepoint to release.
    if (!callOpened_) Run("RELEASE call");
    // True when the call changed rows. The upserts that skip equal values change none, so saving
    // the same data again gives false.
    return sqlite3_total_changes64(db_) != changesAtCall_;
  }

  // The log's frames are on the disk once it is synced; the database file itself
  // changes only at a checkpoint, which syncs both.
  bool Unsynced() const override { return unsynced_; }
  void FullSync() override {
    // Costs nothing when no commit has come since the last full sync.
    if (!db_ || !unsynced_) return;
    sqlite3_file* log = nullptr;
    if (!file_.empty() && sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods) {
      // Syncs the log file directly through SQLite's own handle, with no checkpoint. On failure
      // unsynced_ stays true, so a later call tries again.
      if (int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
        throw StoreError("the log could not be synced to the disk: " + Cause(rc));
      ++counts_.fdatasyncs;
    }
    ++counts_.fullSyncs;
    unsynced_ = false;
  }
  Counts WriteCounts() const override { return counts_; }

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
    // Account and link are written together or not at all. A player id that exists already breaks
    // the primary key, which throws, and tx undoes the call's work.
    Tx tx(*this);
    Stmt(*this, "INSERT INTO accounts(player_id, created) VALUES(?1, ?2)")
        .Bind(1, playerId)
        .Bind(2, created.seconds)
        .Run();
    SetLinkIn(playerId, kind, hash);
    tx.Commit();
  }
  void SetLink(const std::string& playerId, LinkKind kind, const std::string& hash) override {
    // SetLinkIn deletes before it inserts; without the transaction a failed insert would leave the
    // player with no link.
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
    // The player's own row is left out, so keeping one's present name is not a clash. The
    // comparison is exact, so names that differ in case are different names.
    Stmt q(*this, "SELECT 1 FROM accounts WHERE display_name=?1 AND player_id<>?2 LIMIT 1");
    q.Bind(1, name).Bind(2, exceptPlayer);
    return q.Step();
  }
  void SetDisplayName(const std::string& playerId, const std::string& name) override {
    Tx tx(*this);
    // The last condition skips a name that is already set, so no row changes. An unknown player
    // matches no row and raises no error.
    Stmt(*this, "UPDATE accounts SET display_name=?2 WHERE player_id=?1 AND display_name IS NOT ?2")
        .Bind(1, playerId)
        .Bind(2, name)
        .Run();
    tx.Commit();
  }
  void SetAvatarUrl(const std::string& playerId, const std::string& url) override {
    Tx tx(*this);
    Stmt(*this, "UPDATE accounts SET avatar_url=?2 WHERE player_id=?1 AND avatar_url IS NOT ?2")
        .Bind(1, playerId)
        .Bind(2, url)
        .Run();
    tx.Commit();
  }
  std::map<std::string, UserDataRecord> UserData(const std::string& playerId,
                                                 const std::vector<std::string>& keys) override {
    std::map<std::string, UserDataRecord> out;
    // No keys means all of the player's records. With keys, those that have no record are left out
    // of the result.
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
    // Declared before the statement, so that on an exception the statement is reset first and the
    // rollback runs after it. Either all the entries are stored or none.
    Tx tx(*this);
    // An unchanged value is not written at all, so an unchanged save costs no disk write.
    Stmt q(*this,
           "INSERT INTO user_data(player_id, key, value, updated) VALUES(?1, ?2, ?3, ?4) "
           "ON CONFLICT(player_id, key) DO UPDATE SET value=excluded.value, updated=excluded.updated "
           "WHERE user_data.value IS NOT excluded.value");
    for (const auto& [k, v] : data) {
      q.Reset();
      // The value is bound without a copy, which holds because data outlives the run and the next
      // Reset or the destructor clears the binding. An entry whose value is unchanged keeps its
      // old stamp too: saving "5" over "5" leaves updated as it was.
      q.Bind(1, playerId).Bind(2, k).BindKept(3, v).Bind(4, stamp.seconds).Run();
    }
    tx.Commit();
  }
  void EraseUserData(const std::string& playerId, const std::string& key) override {
    Tx tx(*this);
    Stmt(*this, "DELETE FROM user_data WHERE player_id=?1 AND key=?2").Bind(1, playerId).Bind(2, key).Run();
    tx.Commit();
  }
  int64_t LatestStamp() override {
    // MAX over no rows is NULL, which COALESCE turns into 0, so an empty table gives 0.
    Stmt q(*this, "SELECT COALESCE(MAX(updated), 0) FROM user_data");
    return q.Step() ? q.Int(0) : 0;
  }
  std::map<std::string, int> Statistics(const std::string& playerId, const std::vector<std::string>& names) override {
    std::map<std::string, int> out;
    Stmt q(*this, "SELECT name, value FROM statistics WHERE player_id=?1");
    q.Bind(1, playerId);
    while (q.Step()) out[q.Text(0)] = int(q.Int(1));
    // An empty list asks for all of them. Otherwise the wanted names are picked from the rows
    // read, and a name without a value is left out, not given as 0.
    if (names.empty()) return out;
    std::map<std::string, int> picked;
    for (const auto& n : names)
      if (auto it = out.find(n); it != out.end()) picked.insert(*it);
    return picked;
  }
  void UpdateStatistics(const std::string& playerId, const std::map<std::string, int>& stats) override {
    Tx tx(*this);
    Stmt q(
        *this,
        "INSERT INTO statistics(player_id, name, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(player_id, name) DO UPDATE SET value=excluded.value WHERE statistics.value IS NOT excluded.value");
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
    // As in Statistics: an empty list means the whole table, and unknown keys are left out.
    if (keys.empty()) return out;
    std::map<std::string, std::string> picked;
    for (const auto& k : keys)
      if (auto it = out.find(k); it != out.end()) picked.insert(*it);
    return picked;
  }
  void SetTitleData(const std::string& key, const std::string& value) override {
    Tx tx(*this);
    Stmt(*this,
         "INSERT INTO title_data(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value "
         "WHERE title_data.value IS NOT excluded.value")
        .Bind(1, key)
        .Bind(2, value)
        .Run();
    tx.Commit();
  }
  void AppendEvent(const PlayerEventRecord& e) override {
    Tx tx(*this);
    Stmt(*this, "INSERT INTO events(player_id, name, body, at) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, e.playerId)
        .Bind(2, e.name)
        .Bind(3, e.body)
        .Bind(4, e.at.seconds)
        .Run();
    tx.Commit();
  }
  std::vector<PlayerEventRecord> Events(const std::string& playerId) override {
    // An empty player id selects the events of all players. The ids grow with each insert, so the
    // order is that in which the events were appended, whatever their times say.
    Stmt q(*this, "SELECT player_id, name, body, at FROM events WHERE ?1='' OR player_id=?1 ORDER BY id");
    q.Bind(1, playerId);
    std::vector<PlayerEventRecord> out;
    while (q.Step()) out.push_back(PlayerEventRecord{q.Text(0), q.Text(1), q.Text(2), DateTime::FromUnix(q.Int(3))});
    return out;
  }
  std::vector<EntityFileRecord> EntityFiles(const std::string& entity) override {
    Stmt q(*this, "SELECT name, content, updated FROM entity_files WHERE entity=?1 ORDER BY name");
    q.Bind(1, entity);
    std::vector<EntityFileRecord> out;
    while (q.Step()) out.push_back(EntityFileRecord{q.Text(0), q.Text(1), DateTime::FromUnix(q.Int(2))});
    return out;
  }
  std::optional<EntityFileRecord> EntityFile(const std::string& entity, const std::string& name) override {
    Stmt q(*this, "SELECT content, updated FROM entity_files WHERE entity=?1 AND name=?2");
    q.Bind(1, entity).Bind(2, name);
    if (!q.Step()) return std::nullopt;
    return EntityFileRecord{name, q.Text(0), DateTime::FromUnix(q.Int(1))};
  }
  std::optional<PendingUploadRecord> PendingUpload(const std::string& entity, const std::string& name) override {
    // The third column tells an upload whose content has not come yet (NULL) from one whose
    // content is empty; Text gives an empty string for both.
    Stmt q(*this, "SELECT token, content, content IS NOT NULL FROM file_uploads WHERE entity=?1 AND name=?2");
    q.Bind(1, entity).Bind(2, name);
    if (!q.Step()) return std::nullopt;
    return PendingUploadRecord{entity, name, q.Text(0), q.Int(2) ? std::optional(q.Text(1)) : std::nullopt};
  }
  std::optional<PendingUploadRecord> PendingUploadByToken(const std::string& token) override {
    Stmt q(*this, "SELECT entity, name, content, content IS NOT NULL FROM file_uploads WHERE token=?1");
    q.Bind(1, token);
    if (!q.Step()) return std::nullopt;
    return PendingUploadRecord{q.Text(0), q.Text(1), token, q.Int(3) ? std::optional(q.Text(2)) : std::nullopt};
  }
  void BeginUpload(const std::string& entity, const std::string& name, const std::string& token) override {
    Tx tx(*this);
    // An entity and name can have one pending upload, as the table's UNIQUE demands. Beginning
    // again drops the earlier one with its token and content, and PendingUploadByToken no longer
    // finds the old token.
    Stmt(*this, "DELETE FROM file_uploads WHERE entity=?1 AND name=?2").Bind(1, entity).Bind(2, name).Run();
    // The content is left NULL until SetUploadContent fills it in.
    Stmt(*this, "INSERT INTO file_uploads(token, entity, name) VALUES(?1, ?2, ?3)")
        .Bind(1, token)
        .Bind(2, entity)
        .Bind(3, name)
        .Run();
    tx.Commit();
  }
  void SetUploadContent(const std::string& token, const std::string& content) override {
    Tx tx(*this);
    // A token that is not pending matches no row, so nothing is stored and no error is raised.
    Stmt(*this, "UPDATE file_uploads SET content=?2 WHERE token=?1").Bind(1, token).Bind(2, content).Run();
    tx.Commit();
  }
  void FinishUpload(const std::string& entity, const std::string& name, DateTime stamp) override {
    Tx tx(*this);
    // Moves the pending content into the file's record and then removes the pending row, both in
    // one transaction. An upload whose content never came is stored as an empty file; with no
    // pending row at all, both statements do nothing. The record is stamped even when the content
    // is the same as before.
    Stmt(*this,
         "INSERT INTO entity_files(entity, name, content, updated) "
         "SELECT entity, name, COALESCE(content, ''), ?3 FROM file_uploads WHERE entity=?1 AND name=?2 "
         "ON CONFLICT(entity, name) DO UPDATE SET content=excluded.content, updated=excluded.updated")
        .Bind(1, entity)
        .Bind(2, name)
        .Bind(3, stamp.seconds)
        .Run();
    Stmt(*this, "DELETE FROM file_uploads WHERE entity=?1 AND name=?2").Bind(1, entity).Bind(2, name).Run();
    tx.Commit();
  }
  void DropUpload(const std::string& entity, const std::string& name) override {
    Tx tx(*this);
    Stmt(*this, "DELETE FROM file_uploads WHERE entity=?1 AND name=?2").Bind(1, entity).Bind(2, name).Run();
    tx.Commit();
  }
  std::optional<std::string> Meta(const std::string& key) override {
    Stmt q(*this, "SELECT value FROM meta WHERE key=?1");
    q.Bind(1, key);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
  }
  void SetMeta(const std::string& key, const std::string& value) override {
    Tx tx(*this);
    Stmt(*this,
         "INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value "
         "WHERE meta.value IS NOT excluded.value")
        .Bind(1, key)
        .Bind(2, value)
        .Run();
    tx.Commit();
  }

 private:
  // What SQLite's failure means, for a person: the disk's own reason where
  // there is one (a full disk, a read-only file), else SQLite's words.
  std::string Cause(int rc) {
    // A handle gives the message of its latest failure; without one only the code's general text
    // is left.
    std::string words = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int err = db_ ? sqlite3_system_errno(db_) : 0;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    const int primary = (db_ ? sqlite3_extended_errcode(db_) : rc) & 0xff;
    if (err == ENOSPC || primary == SQLITE_FULL) return "the disk is full (" + OneLine(words) + ")";
    if (err == EFBIG) return "the disk is full: no file may grow here (" + OneLine(words) + ")";
    if (err == EROFS || primary == SQLITE_READONLY) return "it is read-only (" + OneLine(words) + ")";
    if (err != 0 && primary == SQLITE_IOERR) return OneLine(words) + " (" + std::strerror(err) + ")";
    return OneLine(words);
  }
  // The integrity check (pages and every index against its table), the schema
  // version and the tables' shapes, read without writing. False, with the
  // store broken, when the file must not be used.
  bool CheckedReadOnly() {
    // SQLite reads the file only at the first statement, so success here does not show that it is
    // a database; the integrity check finds that out.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
      Broken(BackendStorageProblem::Unopenable, "cannot be opened: " + Cause(rc));
      CloseDb();
      return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 3000 ms for another program's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 3000);
    std::string verdict;
    try {
      // A sound file answers with the single row "ok"; a damaged one gives a row for each fault
      // found, joined here by newlines. A file that cannot be read as a database throws, and the
      // message becomes the verdict.
      Stmt check(*this, "PRAGMA integrity_check");
      while (check.Step()) verdict += (verdict.empty() ? "" : "\n") + check.Text(0);
      if (verdict.empty()) verdict = "no answer";
    } catch (const StoreError& e) {
      verdict = e.what();
    }
    bool sound = false;
    if (verdict != "ok") {
      // Separates trouble in reaching the file from trouble inside it. Only what is left after the
      // lock and access codes is called damaged, so a busy or unreadable file is not reported so
      // and is not copied aside.
      const int code = sqlite3_extended_errcode(db_) & 0xff;
      if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        Broken(BackendStorageProblem::Unopenable, "is locked by another program: " + OneLine(verdict));
      } else if (code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_PERM || code == SQLITE_READONLY) {
        // Even reading a database in WAL mode may need the -shm file to be made, so a folder that
        // cannot be written can be the cause; the problem is then told as read-only.
        Broken(Writable(file_.parent_path().empty() ? "." : file_.parent_path()) ? BackendStorageProblem::Unopenable
                                                                                 : BackendStorageProblem::ReadOnly,
               "cannot be read: " + Cause(code));
      } else {
        Broken(BackendStorageProblem::Damaged, "is damaged (" + OneLine(verdict) + ")" + CopyAside());
      }
    } else {
      try {
        int v = 0;
        {
          Stmt version(*this, "PRAGMA user_version");
          if (version.Step()) v = int(version.Int(0));
        }
        // A new file has version 0 and passes, as does 1; a 2 is refused before its tables are
        // looked at.
        if (v > kSchemaVersion) {
          Broken(BackendStorageProblem::WrongSchema,
                 "was made by a newer version of the game (schema " + std::to_string(v) + ")");
        } else if (std::string wrong = SchemaProblem(); !wrong.empty()) {
          Broken(BackendStorageProblem::WrongSchema, "does not hold this game's tables: " + wrong);
        } else {
          sound = true;
        }
      } catch (const StoreError& e) {
        Broken(BackendStorageProblem::Unopenable, std::string("cannot be read: ") + OneLine(e.what()));
      }
    }
    // The check's connection is closed whatever the outcome. The constructor opens a new one for
    // writing, and the statements cached for this one must not live on into it.
    CloseDb();
    return sound;
  }
  // The writing connection's set-up: WAL, commits not synced one by one (the
  // service asks for a full sync now and then), this build's tables.
  void Prepare() {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 3000);
    // Set before the journal mode, so that the first commit in WAL mode is counted as well.
    sqlite3_wal_hook(db_, &SqliteStore::AfterCommit, this);
    try {
      // Outside the transaction, because SQLite cannot change to WAL inside one.
      Exec("PRAGMA journal_mode=WAL");
      Exec("PRAGMA synchronous=NORMAL");
      // Tables and version number appear together: if one of them fails, the file keeps what it
      // held. IMMEDIATE takes the write lock at the start, so another writer is met here and not
      // half-way.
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
      const int code = sqlite3_extended_errcode(db_);
      Broken((code & 0xff) == SQLITE_READONLY ? BackendStorageProblem::ReadOnly : BackendStorageProblem::Unopenable,
             "cannot be used: " + Cause(code));
      CloseDb();
    }
  }
  // Every commit in WAL mode ends here. In place of SQLite's own automatic
  // checkpoint (the same rule), so that the syncs it makes are counted.
  static int AfterCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto& s = *static_cast<SqliteStore*>(self);
    ++s.counts_.commits;
    // The total runs over the connection's whole life, so the last one seen is taken off: 40 after
    // the previous commit and 43 now adds 3 rows.
    const sqlite3_int64 changes = sqlite3_total_changes64(db);
    s.counts_.rowsWritten += changes - s.changesCounted_;
    s.changesCounted_ = changes;
    s.unsynced_ = true;
    if (pages >= kCheckpointPages) {
      int logged = 0, copied = 0;
      // With synchronous=NORMAL a checkpoint syncs the log, then the file.
      if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK) {
        s.counts_.fdatasyncs += 2;
        // A passive checkpoint does not wait for readers, so it may copy only a part of the log.
        // Only when all of it was copied is everything known to be on the disk; otherwise
        // unsynced_ stays true and FullSync still has work to do.
        if (copied == logged) {
          ++s.counts_.fullSyncs;
          s.unsynced_ = false;
        }
      }
    }
    return SQLITE_OK;
  }
  void CloseDb() {
    // The statements go before the connection: sqlite3_close_v2 keeps a connection alive while a
    // statement of it is left. Clearing db_ afterwards makes a second call harmless and tells the
    // destructor that there is nothing to do.
    for (auto& [sql, st] : prepared_) sqlite3_finalize(st);
    prepared_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  // The cache is keyed by the exact SQL text and owns the statements until CloseDb. Values
  // therefore belong in bindings: a text built around a value would add an entry for each value.
  sqlite3_stmt* Prepared(const std::string& sql) {
    auto it = prepared_.find(sql);
    if (it != prepared_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
      throw StoreError(sqlite3_errmsg(db_));
    prepared_.emplace(sql, st);
    return st;
  }
  void Run(const std::string& sql) { Stmt(*this, sql).Run(); }
  void Exec(const std::string& sql) {
    char* msg = nullptr;
    // sqlite3_exec runs all the statements of a text, which kSchema needs; a prepared statement
    // takes only the first.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
      // Copied into a string before the message is freed.
      std::string text = msg ? msg : sqlite3_errmsg(db_);
      sqlite3_free(msg);
      throw StoreError(text);
    }
  }
  // The held step's transaction begins at its first write.
  void OpenHeld() {
    // Does nothing outside a held step or when its transaction is open already, so both BeginCall
    // and Tx may call it freely.
    if (!hold_ || open_) return;
    // IMMEDIATE takes the write lock now, so a conflict with another writer shows here, before the
    // step has written anything.
    Run("BEGIN IMMEDIATE");
    open_ = true;
  }
  void Undo(const std::string& savepoint) {
    // ROLLBACK TO undoes the writes but leaves the savepoint in place, so it is released too.
    // Errors are not reported, as this also runs in Tx's destructor while another exception may be
    // on its way.
    sqlite3_exec(db_, ("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint).c_str(), nullptr, nullptr, nullptr);
  }
  void SetLinkIn(const std::string& playerId, LinkKind kind, const std::string& hash) {
    // Clears both rows that could clash with the new one: the player's old link of this kind, and
    // another player's link with this hash. With A on h1 and B on h2, linking A to h2 removes both
    // rows, and B is left with no link of this kind. It must run inside a Tx or a call.
    Stmt(*this, "DELETE FROM links WHERE kind=?2 AND (player_id=?1 OR hash=?3)")
        .Bind(1, playerId)
        .Bind(2, KindText(kind))
        .Bind(3, hash)
        .Run();
    Stmt(*this, "INSERT INTO links(kind, hash, player_id) VALUES(?1, ?2, ?3)")
        .Bind(1, KindText(kind))
        .Bind(2, hash)
        .Bind(3, playerId)
        .Run();
  }
  // Empty when the file holds none of the tables (a new file) or all of them as
  // this build makes them; otherwise what is wrong.
  std::string SchemaProblem() {
    int present = 0;
    std::string wrong;
    for (const TableShape& table : ExpectedTables()) {
      std::vector<std::string> columns;
      std::vector<std::pair<int, std::string>> key;
      Stmt q(*this, std::string("PRAGMA table_info(") + table.name + ")");
      while (q.Step()) {
        columns.push_back(q.Text(1));
        // Column 5 is the column's place in the primary key, counted from 1, or 0 when it is not a
        // part of it.
        if (int pk = int(q.Int(5)); pk > 0) key.emplace_back(pk, q.Text(1));
      }
      if (columns.empty()) {
        if (table.addedLater) continue;
        // Only noted, and the loop goes on: in a new file each table is missing, which is no
        // problem, and that is known only at the end. The first missing table is the one named.
        if (wrong.empty()) wrong = std::string("table ") + table.name + " is missing";
        continue;
      }
      ++present;
      std::sort(key.begin(), key.end());
      std::vector<std::string> keyNames;
      for (auto& [pos, n] : key) keyNames.push_back(n);
      if (columns != table.columns) {
        wrong = std::string("table ") + table.name + " has the columns (" + Joined(columns) + "), not (" +
                Joined(table.columns) + ")";
        break;
      }
      if (keyNames != table.primaryKey) {
        wrong = std::string("table ") + table.name + " has " +
                (keyNames.empty() ? std::string("no primary key") : "the primary key (" + Joined(keyNames) + ")") +
                ", not (" + Joined(table.primaryKey) + ")";
        break;
      }
    }
    // None of the tables is there, so the note about a missing one does not count. The file is
    // either new or another program's, and a single foreign table is enough to refuse it.
    if (present == 0) {
      Stmt any(*this, "SELECT name FROM sqlite_schema WHERE type='table' LIMIT 1");
      if (any.Step()) return "it holds other tables (" + any.Text(0) + ")";
      return {};
    }
    return wrong;
  }
  // Keeps a copy of a damaged file (and its journal) beside it, so that no
  // repair, by SQLite or by a person, can lose what is left in it.
  std::string CopyAside() {
    if (file_.empty()) return {};
    std::filesystem::path copy = file_;
    copy += ".damaged";
    std::error_code ec;
    // The first copy is never overwritten, as a later one might hold less of what could be saved.
    if (std::filesystem::exists(copy, ec)) return "; an earlier copy is kept at " + copy.string();
    if (!std::filesystem::copy_file(file_, copy, ec)) return "; it could not be copied aside: " + ec.message();
    std::filesystem::path wal = file_.string() + "-wal";
    // Named after the copy, as in game.db.damaged and game.db.damaged-wal, so SQLite takes the two
    // as a pair when the copy is opened.
    if (std::filesystem::exists(wal, ec)) std::filesystem::copy_file(wal, copy.string() + "-wal", ec);
    return "; a copy is kept at " + copy.string();
  }
  // The one place where the store becomes unusable: it sets the state that Ready, Problem and
  // ProblemKind report and logs the message. It does not close the connection; that is left to its
  // callers or the destructor.
  void Broken(BackendStorageProblem kind, const std::string& why) {
    if (!ready_) return;  // the first problem found is the one to tell
    ready_ = false;
    problemKind_ = kind;
    // A folder held by another copy is about the folder, not this file.
    problem_ = kind == BackendStorageProblem::InUse ? why : "the game's database " + file_.string() + " " + why;
    Log::Error("backend: cannot use the database: " + problem_ +
               (kind == BackendStorageProblem::InUse ? std::string()
                                                     : "; online calls will fail until it is repaired or removed"));
  }

  std::unique_ptr<FolderLock> folderLock_;  // first: let go of after everything else
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // By SQL text; finalized in CloseDb, not by the Stmts that borrow them.
  std::unordered_map<std::string, sqlite3_stmt*> prepared_;
  bool ready_ = true;
  BackendStorageProblem problemKind_ = BackendStorageProblem::None;
  std::string problem_;
  // hold_ is true from HoldWrites to CommitHeld, open_ while the held step's BEGIN has not been
  // ended, and inCall_ between BeginCall and EndCall. A call is in progress only with the
  // transaction open, which is why a Tx within it needs no savepoint.
  bool hold_ = false, open_ = false, inCall_ = false;
  bool callOpened_ = false;  // the call in progress opened the held transaction
  sqlite3_int64 changesAtCall_ = 0;
  // The connection's total of changed rows at the last commit that was counted.
  sqlite3_int64 changesCounted_ = 0;
  // Set by each commit in WAL mode; cleared by FullSync or by a checkpoint that copied the whole
  // log.
  bool unsynced_ = false;
  Counts counts_;
};

}  // namespace

// Does not fail on a bad file: the store is returned all the same, and Ready() tells whether it
// can be used.
std::unique_ptr<BackendStore> MakeSqliteStore(const std::filesystem::path& file,
                                              std::unique_ptr<FolderLock> folderLock) {
  return std::make_unique<SqliteStore>(file, std::move(folderLock));
}

LocalBackend::LocalBackend(const std::filesystem::path& databaseFile, BackendOptions options,
                           std::unique_ptr<FolderLock> folderLock)
    : BackendService(MakeSqliteStore(databaseFile, std::move(folderLock)), options), file_(databaseFile) {}

// For a database refused beforehand: the service gets a store that is broken from the start with
// the given reason, default options and no folder lock, and the file is left alone.
LocalBackend::LocalBackend(const std::filesystem::path& databaseFile, BackendStorageProblem refusal,
                           const std::string& why)
    : BackendService(std::make_unique<SqliteStore>(databaseFile, refusal, why), {}), file_(databaseFile) {}

}  // namespace plat
