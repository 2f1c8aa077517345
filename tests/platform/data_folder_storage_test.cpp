// The data folder's storage roads, one case each: a broken, foreign or newer
// database, a database that cannot be read, a damaged, missing or upper-cased
// identifier file, a folder where nothing can be written. Each checks what is
// reported and that the stored shop is unchanged, or repaired as said.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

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
#include "support/TempDir.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// Runs a script on a connection of its own and closes it, so the back-end opened next meets a
// finished file. sqlite3_open creates a missing file, which the foreign-database case relies on. A
// failed ASSERT leaves this helper but not the test that called it.
void Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
  EXPECT_EQ(rc, SQLITE_OK) << (msg ? msg : "");
  sqlite3_free(msg);
  sqlite3_close(db);
}

struct Shop {
  std::string deviceId, playerId;
};

// A guest who logged in and saved once, on the folder, as the front ends wire it.
Shop PlayShop(const fs::path& data) {
  Runtime rt;
  Env env;
  LocalBackend* be = WireDataFolder(env, data, Resources::Root());
  Shop shop{env.device.deviceUniqueIdentifier(), {}};
  be->LoginWithCustomID(
      shop.deviceId, true, [&](const LoginResult& r) { shop.playerId = r.playerId; }, nullptr);
  // The login callback writes into the local shop by reference, so the loop has to run before the
  // function returns. Without an answer playerId stays empty, which the test checks before it does
  // any damage.
  rt.RunFor(0.5);
  be->UpdateUserData({{"UserData", "{\"apple\":42}"}}, nullptr, nullptr);
  rt.RunFor(0.5);
  return shop;
}

// Binary mode keeps the newline as one byte, and trunc drops the old content. The stream does not
// create a missing parent folder.
void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

enum class Id { Kept, New };

struct StorageCase {
  const char* name;
  // Runs between the first boot and the second. It is given the shop because the upper-casing case
  // must rewrite the very identifier that was stored.
  std::function<void(const fs::path& data, const Shop& shop)> damage;
  // The back-end's storage: usable, or the kind of problem and words of its report.
  BackendStorageProblem problem;
  // Must be "" and not null when nothing is expected, since the test reads its first character to
  // decide.
  const char* reported;  // in the problem text and the log; empty when none
  Id id;
  const char* logged;             // a log line that must appear; empty when none
  // The rows that expect no problem set this to false, because a usable store may be written to
  // during the boot. A store that was refused must stay byte for byte as it was found.
  bool databaseUntouched = true;  // the database's bytes are the same after the boot
};

// The rows are built on the first call and outlive it, so they capture the local db helper by
// copy; a reference would dangle once the function returned.
const std::vector<StorageCase>& Cases() {
  const auto db = [](const fs::path& data) { return LocalBackend::DefaultFile(data); };
  static const std::vector<StorageCase> cases = {
      {"a sound folder", [](auto&, auto&) {}, BackendStorageProblem::None, "", Id::Kept, "", false},
      {"a database overwritten with junk",
       [db](const fs::path& data, auto&) {
         // Replaces the whole file, SQLite's header included: 300 times 26 bytes gives 7800 bytes
         // that begin with "not a database".
         std::ofstream out(db(data), std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 300; ++i) out << "not a database at all \x01\x02\xff ";
       },
       BackendStorageProblem::Damaged, "is damaged", Id::Kept, "a copy is kept at"},
      {"a database with damaged pages",
       [db](const fs::path& data, auto&) {
         std::fstream f(db(data), std::ios::in | std::ios::out | std::ios::binary);
         // Bytes 4096 to 12287 are overwritten, while page 1 with the header and the schema table
         // stays whole. The file therefore still looks like SQLite at its start. Opening for both
         // in and out matters, as out alone would empty it.
         f.seekp(4096);  // pages 2 and 3, whole
         std::string junk(8192, '\x5a');
         f.write(junk.data(), std::streamsize(junk.size()));
       },
       BackendStorageProblem::Damaged, "is damaged", Id::Kept, "a copy is kept at"},
      {"user data without its primary key",
       [db](const fs::path& data, auto&) {
         // SQLite cannot drop a primary key in place, so the table is rebuilt. SELECT * copies by
         // position, so the new columns must stand in the old order. The rows survive and the key
         // is what is lost.
         Sql(db(data),
             "ALTER TABLE user_data RENAME TO old_rows;"
             "CREATE TABLE user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
             " updated INTEGER NOT NULL);"
             "INSERT INTO user_data SELECT * FROM old_rows; DROP TABLE old_rows;");
       },
       BackendStorageProblem::WrongSchema, "table user_data has no primary key", Id::Kept, ""},
      {"another program's database",
       [db](const fs::path& data, auto&) {
         fs::remove(db(data));
         Sql(db(data), "CREATE TABLE recipes(name TEXT PRIMARY KEY, steps TEXT);");
       },
       BackendStorageProblem::WrongSchema, "holds other tables (recipes)", Id::Kept, ""},
      {"a database of a newer version", [db](const fs::path& data, auto&) { Sql(db(data), "PRAGMA user_version=7;"); },
       BackendStorageProblem::WrongSchema, "newer version", Id::Kept, ""},
      {"a database that cannot be read (a folder in its place)",
       [db](const fs::path& data, auto&) {
         // The file has to go first, as no folder can be made under a name that is still taken.
         fs::remove(db(data));
         fs::create_directory(db(data));
       },
       BackendStorageProblem::Unopenable, "cannot be", Id::Kept, ""},
      {"a garbled identifier file", [](const fs::path& data, auto&) { WriteText(data / "device_id", "%%garbled%%\n"); },
       BackendStorageProblem::None, "", Id::Kept, "is damaged; repaired from the copy kept by the back-end", false},
      {"a missing identifier file", [](const fs::path& data, auto&) { fs::remove(data / "device_id"); },
       BackendStorageProblem::None, "", Id::Kept, "is missing; repaired from the copy kept by the back-end", false},
      {"an upper-cased identifier file",
       [](const fs::path& data, const Shop& shop) {
         std::string upper = shop.deviceId;
         // toupper is undefined for negative values, hence the cast. Digits pass unchanged: "ab12"
         // becomes "AB12".
         for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
         WriteText(data / "device_id", upper + "\n");
       },
       BackendStorageProblem::None, "", Id::Kept, "was not in lower case", false},
      {"a sound identifier of no account, with the account's copy kept",
       [](const fs::path& data, auto&) { WriteText(data / "device_id", std::string(32, '7') + "\n"); },
       BackendStorageProblem::None, "", Id::Kept, "the back-end's copy does and is used", false},
  };
  return cases;
}
}  // namespace

TEST(DataFolderStorage, EachDamagedRoadIsReportedAndTheShopIsKeptOrRepaired) {
  for (const StorageCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so one case's damage cannot reach the next.
    TempDir dir("snug_data_folder");
    const fs::path data = dir.path / "data";
    const Shop shop = PlayShop(data);
    ASSERT_FALSE(shop.playerId.empty());
    const fs::path file = LocalBackend::DefaultFile(data);
    c.damage(data, shop);
    // Taken after the damage and before the second boot, so "unchanged" means the damaged bytes
    // and not those of the sound shop.
    const std::string before = FileDigest(file);

    // Drops the lines of the first boot, which could otherwise satisfy the checks below.
    Log::Clear();
    Runtime rt;
    Env env;
    LocalBackend* be = WireDataFolder(env, data, Resources::Root());
    EXPECT_EQ(be->StorageProblemKind(), c.problem);
    EXPECT_EQ(be->StorageReady(), c.problem == BackendStorageProblem::None);
    if (*c.reported) {
      EXPECT_NE(be->StorageProblem().find(c.reported), std::string::npos) << be->StorageProblem();
      EXPECT_NE(be->StorageProblem().find(file.string()), std::string::npos) << "no path in: " << be->StorageProblem();
      EXPECT_TRUE(Log::Contains(c.reported));
    }
    if (*c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    }
    if (c.databaseUntouched) {
      EXPECT_EQ(FileDigest(file), before) << "the database was changed";
    }
    if (c.problem == BackendStorageProblem::Damaged) {
      EXPECT_EQ(FileDigest(file.string() + ".damaged"), before) << "no faithful copy was set aside";
    }

    const std::string id = env.device.deviceUniqueIdentifier();
    // Where the database was hurt, the identifier file still holds the old id; where that file was
    // hurt, the id has to come back from what the back-end keeps.
    if (c.id == Id::Kept) {
      EXPECT_EQ(id, shop.deviceId);
    }
    // Normalising must change nothing, so an id still in the form "AB12" would fail here.
    EXPECT_EQ(NormalisedIdentifier(id), id) << "not one lower-case form";
    EXPECT_EQ(ReadFile(data / "device_id"), id + "\n") << "the identifier file was not repaired";
    if (be->StorageReady()) {
      // The repaired identifier logs in to the old shop, and its copy is kept for next time.
      EXPECT_EQ(be->PlayerIdForCustomId(id), shop.playerId);
      EXPECT_EQ(be->PeekUserData(shop.playerId, "UserData")->value, "{\"apple\":42}");
      EXPECT_EQ(be->InstallationId(), id);
    }
  }
}

TEST(DataFolderStorage, AFolderWhereNothingCanBeWrittenIsReportedAndNothingCrashes) {
  TempDir dir("snug_data_folder");
  const fs::path data = dir.path / "data";
  // A regular file stands where the folder belongs, so neither the database, device_id nor
  // prefs.json can be created beneath it.
  WriteText(data, "a file where the folder should be");
  Log::Clear();
  Runtime rt;
  Env env;
  LocalBackend* be = WireDataFolder(env, data, Resources::Root());
  EXPECT_EQ(be->StorageProblemKind(), BackendStorageProblem::Unopenable);
  EXPECT_NE(be->StorageProblem().find(LocalBackend::DefaultFile(data).string()), std::string::npos);
  EXPECT_TRUE(Log::Contains("device identifier could not be kept in " + (data / "device_id").string()));
  env.prefs->SetInt("LoginType", 2);
  // The loop is not run in between, so the write must have been tried, and its failure logged,
  // inside SetInt.
  EXPECT_TRUE(Log::Contains("cannot write " + (data / "prefs.json").string()));
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2) << "the running game keeps its preferences in memory";
  EXPECT_EQ(ReadFile(data), "a file where the folder should be");
}
