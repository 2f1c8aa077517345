// What keeps a data folder's shop whole against the machine and the user: a
// second copy of the game on the folder, a flipped bit in an index, a refused
// database with its -wal beside it, a read-only folder, loose permissions.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/common/data_folder.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/hashing.h"
#include "platform/local_backend.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// The permission bits of a file or folder. If stat fails the result is 01000, which lies outside
// the 0777 mask and so never equals a real mode.
unsigned Mode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 01000;
}

// A guest who logged in and saved once, on the folder as the front ends wire it;
// the game is closed at the end (its Env and runtime gone).
std::string PlayShop(const fs::path& data, const std::string& saved = "{\"apple\":42}") {
  // Declared before env, so it is destroyed after it: what env holds can still reach the runtime
  // while it is being closed.
  Runtime rt;
  Env env;
  LocalBackend* be = WireDataFolder(env, data, Resources::Root());
  std::string player;
  be->LoginWithCustomID(
      env.device.deviceUniqueIdentifier(), true, [&](const LoginResult& r) { player = r.playerId; }, nullptr);
  rt.RunFor(0.5);
  // No callbacks, so a failed save goes unnoticed here; tests that need the value read it back
  // themselves.
  be->UpdateUserData({{"UserData", saved}}, nullptr, nullptr);
  rt.RunFor(0.5);
  return player;
}

// The first column of the first row, or -1 if the file cannot be opened, the statement is wrong or
// there is no row. Opening read-only keeps a missing file from being created by the question
// itself.
int64_t SqlInt(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  int64_t out = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  // Needed after a failed open as well, since SQLite usually hands out a handle even then.
  sqlite3_close(db);
  return out;
}
}  // namespace

// Two Envs in one process stand for the two copies. The first holds the folder through the whole
// test, and digests taken around the second's life show that no file changed.
TEST(DataFolderGuard, ASecondCopyOnTheFolderRefusesAndTouchesNothing) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  PlayShop(data);

  Runtime rt;
  Env first;
  LocalBackend* be = WireDataFolder(first, data, Resources::Root());
  ASSERT_TRUE(be->StorageReady()) << be->StorageProblem();
  std::string player;
  // Creation is off, so this succeeds only if the folder still gives the device id and the account
  // that PlayShop left.
  be->LoginWithCustomID(
      first.device.deviceUniqueIdentifier(), false, [&](const LoginResult& r) { player = r.playerId; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_FALSE(player.empty());
  // Set before the digests, with a value that differs from the 1 the second copy sets below, so an
  // overwrite would show in both the file and the final check.
  first.prefs->SetInt("LoginType", 2);

  const std::string dbBefore = FileDigest(LocalBackend::DefaultFile(data));
  const std::string prefsBefore = FileDigest(data / "prefs.json");
  const std::string idBefore = FileDigest(data / "device_id");
  {
    Log::Clear();
    Env second;
    LocalBackend* other = WireDataFolder(second, data, Resources::Root());
    EXPECT_EQ(other->StorageProblemKind(), BackendStorageProblem::InUse);
    EXPECT_FALSE(other->StorageReady());
    EXPECT_NE(other->StorageProblem().find("in use by another copy of the game"), std::string::npos)
        << other->StorageProblem();
    EXPECT_NE(other->StorageProblem().find(data.string()), std::string::npos) << "the folder is named";
    // What the second copy does goes nowhere near the folder.
    second.prefs->SetInt("LoginType", 1);
    second.prefs->SetString("GiveCredits", "1000000");
    // Receives either the word for success or the error code, so one comparison covers both
    // outcomes.
    std::string answer;
    other->LoginWithCustomID(
        first.device.deviceUniqueIdentifier(), true, [&](const LoginResult&) { answer = "in"; },
        [&](const BackendError& e) { answer = e.error; });
    rt.RunFor(0.5);
    EXPECT_EQ(answer, "ServiceUnavailable");
    // The second copy gets an id of its own, so it cannot pass for the device that owns the
    // folder.
    EXPECT_NE(second.device.deviceUniqueIdentifier(), first.device.deviceUniqueIdentifier());
  }
  EXPECT_EQ(FileDigest(LocalBackend::DefaultFile(data)), dbBefore);
  EXPECT_EQ(FileDigest(data / "prefs.json"), prefsBefore);
  EXPECT_EQ(FileDigest(data / "device_id"), idBefore);
  EXPECT_EQ(fs::exists(data / "analytics.jsonl"), false) << "the second copy wrote its analytics into the folder";

  // The first copy still holds the folder and saves as before.
  std::string answer;
  be->UpdateUserData(
      {{"UserData", "{\"apple\":43}"}}, [&] { answer = "stored"; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_EQ(answer, "stored");
  EXPECT_EQ(be->PeekUserData(player, "UserData")->value, "{\"apple\":43}");
  EXPECT_EQ(first.prefs->GetInt("LoginType"), 2);
}

TEST(DataFolderGuard, TemporaryFilesAKilledWriterLeftAreRemovedByTheFoldersHolder) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  PlayShop(data);
  // The first two names are temporary files of the game's, one with two numbers after the ending
  // and one without. The other two only look similar and have to survive.
  for (const char* name : {"prefs.json.tmp-4242-7", "device_id.tmp", "notes.tmp-keep", "photo.tmpl"})
    std::ofstream(data / name) << "left";
  Runtime rt;
  Env env;
  ASSERT_TRUE(WireDataFolder(env, data, Resources::Root())->StorageReady());
  EXPECT_FALSE(fs::exists(data / "prefs.json.tmp-4242-7"));
  EXPECT_FALSE(fs::exists(data / "device_id.tmp"));
  EXPECT_TRUE(fs::exists(data / "notes.tmp-keep")) << "not a temporary file of the game's";
  EXPECT_TRUE(fs::exists(data / "photo.tmpl"));
}

// The lock must belong to the process and not to a file left behind, or a killed game would shut
// the player out of the folder.
TEST(DataFolderGuard, TheFolderIsFreeAgainOnceTheCopyHoldingItIsGone) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  PlayShop(data);
  // A copy killed while it held the folder: the system lets go of its lock.
  EXPECT_EQ(ExitCodeOfChild([&] {
              Runtime rt;
              static Env held;  // never destroyed: the process ends with the lock taken
              return WireDataFolder(held, data, Resources::Root())->StorageReady() ? 7 : 1;
            }),
            7);
  Runtime rt;
  Env env;
  EXPECT_TRUE(WireDataFolder(env, data, Resources::Root())->StorageReady());
}

// Four processes replace the same file 200 times each. Whoever comes last, the file must be one
// writer's whole text, and no write may fail because another process took its temporary file away.
TEST(DataFolderGuard, TwoWritersOfOneFileNeverShareATemporaryFile) {
  TempDir dir("snug_guard");
  const fs::path file = dir.path / "prefs.json";
  // A temporary file of the old fixed name, as a crashed writer left it, is no obstacle.
  std::ofstream(dir.path / "prefs.json.tmp") << "left over";
  Log::Clear();
  const int children = 4;
  std::vector<pid_t> pids;
  for (int c = 0; c < children; ++c) {
    pid_t pid = fork();
    if (pid == 0) {
      bool ok = true;
      // Child c writes 1000 + c copies of its own letter, so the length names the writer. The &=
      // does not stop at a failure: all 200 writes are made, and one bad one is enough to fail the
      // child.
      for (int i = 0; i < 200; ++i) ok &= WriteFileAtomic(file, std::string(1000 + c, char('a' + c)));
      // Leaves without the exit handlers and buffered output copied from the parent, which would
      // otherwise run or be printed a second time.
      _exit(ok ? 0 : 1);
    }
    pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int status = 0;
    // Every child is waited for before the file is read, so no write is still under way.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed (shared temporary file?)";
  }
  auto text = ReadFile(file);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size() >= 1000 && text->size() < 1000 + children, true);
  // A text of 1002 characters, for example, must consist of the letter c alone; a mixture would
  // mean that two writes met in one file.
  EXPECT_EQ(*text, std::string(text->size(), char('a' + int(text->size() - 1000)))) << "a torn file";
  EXPECT_EQ(Mode(file), 0600u);
}

// Damage that leaves the page well-formed: only a check of the index against its table can find
// it, not one that looks at the structure alone.
TEST(DataFolderGuard, OneFlippedBitInAnIndexIsADamagedDatabase) {
  for (const char* index : {"sqlite_autoindex_links_1", "sqlite_autoindex_user_data_1"}) {
    SCOPED_TRACE(index);
    TempDir dir("snug_guard");
    const fs::path data = dir.path / "data";
    const fs::path file = LocalBackend::DefaultFile(data);
    PlayShop(data);
    // The bit is flipped in the main file, so the pages have to be there; SQLite would read a
    // newer copy of a page from the -wal and never see the change.
    ASSERT_FALSE(fs::exists(file.string() + "-wal") && fs::file_size(file.string() + "-wal") > 0)
        << "the closed game left its writes in the -wal";
    const int64_t page = SqlInt(file, std::string("SELECT rootpage FROM sqlite_schema WHERE name='") + index + "'");
    const int64_t pageSize = SqlInt(file, "PRAGMA page_size");
    ASSERT_GT(page, 0);
    // The index holds each key as text: the first upper-case letter or digit of
    // the page's cells gets one bit flipped, which keeps the page well-formed.
    std::string bytes = *ReadFile(file);
    // SQLite numbers pages from 1: with 4096-byte pages, root page 3 covers the bytes from 8192 up
    // to 12288.
    const size_t begin = size_t((page - 1) * pageSize), end = begin + size_t(pageSize);
    size_t at = end;
    // Walks back from the end of the page to the first place where three hex digits stand in a
    // row, and takes the last of them. Stopping 100 bytes into the page keeps the two bytes looked
    // at before it inside the page.
    for (size_t i = end; i-- > begin + 100;)
      if (std::isxdigit(static_cast<unsigned char>(bytes[i])) &&
          std::isxdigit(static_cast<unsigned char>(bytes[i - 1])) &&
          std::isxdigit(static_cast<unsigned char>(bytes[i - 2]))) {
        at = i;
        break;
      }
    ASSERT_LT(at, end) << "no key text in the index page";
    // Flips the lowest bit, so a 4 becomes a 5: the length stays the same and only the key is
    // wrong.
    bytes[at] = char(bytes[at] ^ 0x01);
    {
      // The block closes the stream, so all bytes are in the file before the digest is taken.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    const std::string before = FileDigest(file);

    Log::Clear();
    Runtime rt;
    Env env;
    LocalBackend* be = WireDataFolder(env, data, Resources::Root());
    EXPECT_EQ(be->StorageProblemKind(), BackendStorageProblem::Damaged) << be->StorageProblem();
    EXPECT_EQ(be->StorageProblem().find('\n'), std::string::npos) << "the report is on one line";
    // The damaged file stays as it was, and the copy put beside it has the same bytes.
    EXPECT_EQ(FileDigest(file), before);
    EXPECT_EQ(FileDigest(file.string() + ".damaged"), before);
  }
}

// A database with writes still in its -wal, as a killed game leaves it.
void LeaveWal(const fs::path& file, const std::string& lastSql) {
  // The child ends without sqlite3_close, because closing the last connection would merge the -wal
  // into the database and remove it. An ASSERT that fails in here leaves only this helper, not the
  // test that called it.
  ASSERT_EQ(ExitCodeOfChild([&] {
              sqlite3* db = nullptr;
              if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return 1;
              return sqlite3_exec(db, lastSql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 2;
            }),
            0);
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

// Refusing a database must not alter it. SQLite merges a -wal when its last connection closes, so
// even looking at the file in the normal way could change both files.
TEST(DataFolderGuard, ARefusedDatabaseAndItsWalAreLeftByteForByte) {
  struct Case {
    const char* name;
    std::string sql;
    BackendStorageProblem problem;
  };
  const Case cases[] = {
      {"a newer schema", "PRAGMA user_version=7;", BackendStorageProblem::WrongSchema},
      {"another program's table", "CREATE TABLE recipes(x); DROP TABLE accounts;", BackendStorageProblem::WrongSchema},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("snug_guard");
    const fs::path data = dir.path / "data";
    const fs::path file = LocalBackend::DefaultFile(data);
    PlayShop(data);
    // The save comes before the statement that makes the database unacceptable, and both are only
    // in the -wal, so a merge would show in either digest.
    LeaveWal(file, "UPDATE user_data SET value='{\"apple\":77}';" + c.sql);
    const std::string db = FileDigest(file), wal = FileDigest(file.string() + "-wal");
    {
      // The block ends the game before the digests are compared, so changes made while closing are
      // caught too.
      Runtime rt;
      Env env;
      LocalBackend* be = WireDataFolder(env, data, Resources::Root());
      EXPECT_EQ(be->StorageProblemKind(), c.problem) << be->StorageProblem();
      rt.RunFor(0.2);
    }
    EXPECT_EQ(FileDigest(file), db) << "the database was changed";
    EXPECT_EQ(FileDigest(file.string() + "-wal"), wal) << "the -wal was merged or changed";
  }
}

TEST(DataFolderGuard, ASoundDatabaseWithAWalIsOpenedWithItsLastWrites) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  const std::string player = PlayShop(data);
  LeaveWal(LocalBackend::DefaultFile(data), "UPDATE user_data SET value='{\"apple\":77}';");
  Runtime rt;
  Env env;
  LocalBackend* be = WireDataFolder(env, data, Resources::Root());
  ASSERT_TRUE(be->StorageReady()) << be->StorageProblem();
  // The main file still says 42; the 77 can only come from the -wal.
  EXPECT_EQ(be->PeekUserData(player, "UserData")->value, "{\"apple\":77}");
}

TEST(DataFolderGuard, AReadOnlyFolderIsReportedAsReadOnlyAndLeftAsItIs) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  PlayShop(data);
  const fs::path file = LocalBackend::DefaultFile(data);
  // Permissions do not stop the superuser: the check runs as an ordinary user.
  if (::geteuid() == 0) {
    // The iterator lists what is inside the folder but not the folder itself, which is why that
    // gets a chown of its own afterwards.
    for (auto& p : fs::recursive_directory_iterator(dir.path)) ASSERT_EQ(::chown(p.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(dir.path.c_str(), 65534, 65534), 0);
  }
  const int code = ExitCodeOfChild([&] {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    // Read and enter only: files can be opened, but none can be created in the folder, and that
    // includes a temporary file or a lock. It is done after the change of user, as the new owner.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    const std::string before = FileDigest(file);
    {
      Runtime rt;
      Env env;
      LocalBackend* be = WireDataFolder(env, data, Resources::Root());
      if (be->StorageProblemKind() != BackendStorageProblem::ReadOnly) {
        std::fprintf(stderr, "reported as: %s\n", be->StorageProblem().c_str());
        return 2;
      }
      if (be->StorageProblem().find("read-only") == std::string::npos) return 3;
      // A folder that cannot be written must not be mistaken for a broken database, which would
      // send the player looking for the wrong remedy.
      if (be->StorageProblem().find("damaged") != std::string::npos) return 4;
      // Tries a change of the preferences as well, so the read-only case covers a running game and
      // not just its start.
      env.prefs->SetInt("LoginType", 2);
      rt.RunFor(0.2);
    }
    return FileDigest(file) == before ? 0 : 5;
  });
  // Gives the rights back, since the entries of the folder cannot be deleted without them.
  fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(code, 0) << "2: not reported as read-only, 3: no word of it, 4: called damaged, 5: the file changed";
}

TEST(DataFolderGuard, TheFolderAndItsFilesAreMadeTheOwnersOnly) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  PlayShop(data);
  // Makes sure prefs.json exists, because fs::permissions throws for a missing file. The object is
  // gone at the end of the statement.
  Prefs(data / "prefs.json").SetInt("LoginType", 2);
  // Opens everything to other users on purpose, so the private modes found later must have been
  // set by the start or by the writes after it.
  for (const char* name : {"device_id", "prefs.json", "backend.sqlite3"}) fs::permissions(data / name, fs::perms(0644));
  std::ofstream(data / "analytics.jsonl", std::ios::app) << "{}\n";
  fs::permissions(data / "analytics.jsonl", fs::perms(0644));
  fs::permissions(data, fs::perms(0755));
  Log::Clear();
  {
    Runtime rt;
    Env env;
    LocalBackend* be = WireDataFolder(env, data, Resources::Root());
    ASSERT_TRUE(be->StorageReady());
    be->LoginWithCustomID(env.device.deviceUniqueIdentifier(), false, nullptr, nullptr);
    env.prefs->SetInt("LoginType", 2);
    env.analytics->CustomEvent("checked", Json::object());
    rt.RunFor(0.5);
    EXPECT_EQ(Mode(data), 0700u);
    // Looked at while the game is still open, so files that exist only during play are checked
    // along with the lasting ones.
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(Mode(entry.path()), 0600u) << entry.path();
      }
    }
  }
  EXPECT_TRUE(Log::Contains("Made " + (data / "device_id").string() + " private"));
}

namespace {
// No file of this process may grow past its first byte: the disk is full, as
// the file system tells a writer (the signal it would also send is ignored).
void FillTheDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard one stays unlimited, which lets FreeTheDisk raise the
  // soft limit again without special rights.
  rlimit full{1, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &full);
}
void FreeTheDisk() {
  rlimit free{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &free);
}
}  // namespace

// Three saves with the values 1, 2 and 3, the second on a full disk. The refused one must not show
// up as stored, either in the answer or in what the back-end then holds.
TEST(DataFolderGuard, ASaveTheDiskRefusedIsAnsweredAsAFailureAndSavingResumesWithSpace) {
  TempDir dir("snug_guard");
  const fs::path file = dir.path / "backend.sqlite3";
  // In a child: the file-size limit is the process's own.
  const int code = ExitCodeOfChild([&] {
    Runtime rt;
    LocalBackend be(file);
    std::string player;
    be.LoginWithCustomID(
        "0123456789abcdef0123456789abcdef", true, [&](const LoginResult& r) { player = r.playerId; }, nullptr);
    rt.RunFor(0.5);
    if (player.empty()) return 10;
    std::string answer;
    // The old answer is cleared first, so a save that is never answered leaves an empty text and
    // cannot borrow the result of the one before.
    const auto save = [&](const std::string& value) {
      answer.clear();
      be.UpdateUserData(
          {{"UserData", value}}, [&] { answer = "stored"; }, [&](const BackendError& e) { answer = e.error; });
      rt.RunFor(0.5);
    };
    save("{\"apple\":1}");
    if (answer != "stored") return 11;

    Log::Clear();
    FillTheDisk();
    save("{\"apple\":2}");
    // Lifted before anything is printed, because the limit would also stop the child's own
    // messages if they go to a file.
    FreeTheDisk();
    if (answer != "ServiceUnavailable") {
      std::fprintf(stderr, "answered: %s\n", answer.c_str());
      return 2;
    }
    if (!Log::Contains("the writes of this step could not be stored")) return 3;
    // The back-end has to go back to the last value that reached the disk; keeping the 2 in memory
    // would show a save that is lost at the next start.
    if (be.PeekUserData(player, "UserData")->value != "{\"apple\":1}") return 4;

    save("{\"apple\":3}");
    if (answer != "stored") return 5;
    if (be.PeekUserData(player, "UserData")->value != "{\"apple\":3}") return 6;
    return 0;
  });
  EXPECT_EQ(code, 0) << "2: the lost save was answered as stored, 3: no log line, 4: the stored value changed, "
                        "5-6: saving did not resume";
  // The parent opens the file anew, which shows that the third save is on the disk and was not
  // just in the child's memory.
  Runtime rt;
  LocalBackend be(file);
  ASSERT_TRUE(be.StorageReady()) << be.StorageProblem();
  EXPECT_EQ(be.PeekUserData(be.PlayerIdForCustomId("0123456789abcdef0123456789abcdef"), "UserData")->value,
            "{\"apple\":3}");
}

TEST(DataFolderGuard, AStartOnAFullDiskSaysTheDiskIsFull) {
  TempDir dir("snug_guard");
  const fs::path data = dir.path / "data";
  PlayShop(data);
  const fs::path file = LocalBackend::DefaultFile(data);
  const std::string before = FileDigest(file);
  const int code = ExitCodeOfChild([&] {
    // Set before the folder is wired, so the start itself meets the full disk. The limit ends with
    // the child, so it is not lifted.
    FillTheDisk();
    Runtime rt;
    Env env;
    LocalBackend* be = WireDataFolder(env, data, Resources::Root());
    const std::string problem = be->StorageProblem();
    std::fprintf(stderr, "reported: %s\n", problem.c_str());
    // A start that cannot write has to stop; going on would let the player play with nothing being
    // saved.
    if (be->StorageReady()) return 2;
    if (problem.find("the disk is full") == std::string::npos) return 3;
    if (problem.find(file.string()) == std::string::npos) return 4;
    return 0;
  });
  EXPECT_EQ(code, 0) << "2: the start went on, 3: the cause is not named, 4: no path";
  EXPECT_EQ(FileDigest(file), before);
}

// A new, empty database here would look like a lost shop, so the start has to stop and leave the
// folder as it found it.
TEST(DataFolderGuard, AMissingOrEmptyDatabaseBesideAPlayedShopIsReportedNotReplaced) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty" : "missing");
    TempDir dir("snug_guard");
    const fs::path data = dir.path / "data";
    {
      Runtime rt;
      Env env;
      WireDataFolder(env, data, Resources::Root());
      // These two settings are the traces of an earlier game: they remain in the preferences when
      // the database is gone, and tell this folder from a new one.
      env.prefs->SetInt("LoginType", 2);
      env.prefs->SetInt("GuestConnected", 1);
    }
    const fs::path file = LocalBackend::DefaultFile(data);
    fs::remove(file);
    // Opening the stream for writing creates a file of zero bytes.
    if (empty) std::ofstream(file).close();
    Runtime rt;
    Env env;
    LocalBackend* be = WireDataFolder(env, data, Resources::Root());
    EXPECT_EQ(be->StorageProblemKind(), BackendStorageProblem::Missing);
    EXPECT_NE(be->StorageProblem().find(empty ? "is empty" : "is missing"), std::string::npos) << be->StorageProblem();
    // Holds for both rounds: the missing file is still missing and the empty one is still there.
    EXPECT_EQ(fs::exists(file), empty) << "a new database was made";
  }
}

// All four cases must end with 2, the guest login, because PlayShop left only a guest's account.
// The value 1 is a known type, but no social account stands behind it here.
TEST(DataFolderGuard, ALoginTypeTheTitleDoesNotKnowIsRepairedFromTheAccount) {
  struct Case {
    const char* name;
    std::function<void(Prefs&)> set;
    int expected;
    const char* logged;
  };
  const Case cases[] = {
      {"an unknown number", [](Prefs& p) { p.SetInt("LoginType", 99); }, 2,
       "LoginType 99 in prefs.json is not a login type"},
      {"a text", [](Prefs& p) { p.SetString("LoginType", "x"); }, 2, "is not a login type; LoginType 2"},
      {"a social login on a guest's folder", [](Prefs& p) { p.SetInt("LoginType", 1); }, 2,
       "the social identity has no account"},
      {"a guest", [](Prefs& p) { p.SetInt("LoginType", 2); }, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("snug_guard");
    const fs::path data = dir.path / "data";
    PlayShop(data);
    {
      // The block closes this Prefs before the folder is wired, so the start reads the value from
      // the file.
      Prefs prefs(data / "prefs.json");
      c.set(prefs);
    }
    Log::Clear();
    Runtime rt;
    Env env;
    WireDataFolder(env, data, Resources::Root());
    // The default of -1 shows a setting that was removed instead of repaired.
    EXPECT_EQ(env.prefs->GetInt("LoginType", -1), c.expected);
    // An empty text means that the case, a correct guest, has no message to look for.
    if (*c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    }
  }
}
