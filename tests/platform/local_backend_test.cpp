// LocalBackend: durable across reopening and a killed process, server time
// never backwards across runs, a corrupt file fails calls without a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// Queues the login and then runs the loop for half a second, so the answer arrives before the
// function returns. The callbacks hold references to locals and to the caller's error, so an
// answer must come within that time. False means the login was refused or never answered.
bool LoginAs(Runtime& rt, Backend& be, const std::string& id, bool create, BackendError* error = nullptr) {
  bool ok = false;
  be.LoginWithCustomID(
      id, create, [&](const LoginResult&) { ok = true; },
      [&](const BackendError& e) {
        if (error) *error = e;
      });
  rt.RunFor(0.5);
  return ok;
}

// Gives nullopt both when the key is absent and when the call fails, since no error callback is
// passed. A test comparing the result with a string therefore fails in either case.
std::optional<std::string> Read(Runtime& rt, Backend& be, const std::string& key) {
  std::optional<std::string> value;
  be.GetUserData(
      {key},
      [&](const auto& d) {
        if (auto it = d.find(key); it != d.end()) value = it->second.value;
      },
      nullptr);
  rt.RunFor(0.5);
  return value;
}

std::string FileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(LocalBackend, AWriteSurvivesReopeningTheDatabase) {
  TempDir dir("snug_local_backend");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  {
    // The inner scope ends the first back-end before the second opens the file. Declared after the
    // runtime, the back-end is destroyed before the loop it was used with.
    Runtime rt;
    LocalBackend be(file);
    ASSERT_TRUE(be.StorageReady());
    ASSERT_TRUE(LoginAs(rt, be, "device-secret-1234", true));
    bool ok = false;
    be.UpdateUserData(
        {{"UserData", "{\"apple\":5}"}}, [&] { ok = true; }, nullptr);
    be.UpdateUserTitleDisplayName("Guest_me", nullptr, nullptr);
    rt.RunFor(0.5);
    ASSERT_TRUE(ok);
    // Checked while the back-end is still open, because SQLite normally deletes the -wal file when
    // the last connection closes.
    struct stat wal {};
    ASSERT_EQ(stat((file.string() + "-wal").c_str(), &wal), 0);
    // The mask 077 keeps the group and other permission bits: mode 0600 gives 0 and passes, 0644
    // gives 044 and fails.
    EXPECT_EQ(wal.st_mode & 077, 0u);
  }
  Runtime rt;
  LocalBackend be(file);
  // With create false, the login can only succeed if the first run stored the player.
  ASSERT_TRUE(LoginAs(rt, be, "device-secret-1234", false));
  EXPECT_EQ(Read(rt, be, "UserData"), "{\"apple\":5}");
  EXPECT_EQ(be.PeekProfile(be.LoggedInPlayerId())->displayName, "Guest_me");
  // Only hashes of the custom id are stored, and the file is the owner's.
  EXPECT_EQ(FileText(file).find("device-secret-1234"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST(LocalBackend, ACommittedUpdateSurvivesAKilledProcess) {
  TempDir dir("snug_local_backend");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  // The child logs in, writes, waits for the answer, and dies without any destructor.
  ASSERT_EQ(ExitCodeOfChild([&] {
              Runtime rt;
              // Never deleted, so leaving the lambda does not close the database. What the parent
              // reads later must have reached the file through the update itself.
              auto* be = new LocalBackend(file);
              bool ok = false;
              be->LoginWithCustomID("dev-kill", true, nullptr, nullptr);
              rt.RunFor(0.5);
              be->UpdateUserData(
                  {{"UserData", "after-kill"}}, [&] { ok = true; }, nullptr);
              rt.RunFor(0.5);
              // Zero is returned only if the update was answered, so a write that never completed
              // fails here and not as a puzzling read in the parent.
              return ok ? 0 : 3;
            }),
            0);

  Runtime rt;
  LocalBackend be(file);
  ASSERT_TRUE(LoginAs(rt, be, "dev-kill", false));
  EXPECT_EQ(Read(rt, be, "UserData"), "after-kill");
}

TEST(LocalBackend, ServerTimeNeverGoesBackwardsAcrossRuns) {
  TempDir dir("snug_local_backend");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  const DateTime start = DateTime::FromCivil(2030, 1, 1);
  DateTime served;
  {
    Runtime rt;
    BackendOptions o;
    o.startTime = start;
    LocalBackend be(file, o);
    LoginAs(rt, be, "dev", true);
    be.AdvanceServerTime(86400);
    be.GetTime([&](DateTime t) { served = t; }, nullptr);
    rt.RunFor(0.5);
    ASSERT_GE(served, start.AddSeconds(86400));
  }
  // The next run's wall clock is earlier (a clock set back): still no earlier answer.
  Runtime rt;
  BackendOptions o;
  // The first run serves at least 2030-01-02, one day after its start. This clock starts at
  // 2029-12-29, so without a time kept in the file the answer would be about four days too early.
  o.startTime = start.AddSeconds(-3 * 86400);
  LocalBackend be(file, o);
  LoginAs(rt, be, "dev", false);
  DateTime again;
  be.GetTime([&](DateTime t) { again = t; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_GE(again, served);

  // And with the real clock, the kept offset still counts.
  LocalBackend real(file);
  // The earlier back-end is still open, so two of them use the same file and loop here.
  LoginAs(rt, real, "dev", false);
  DateTime now;
  real.GetTime([&](DateTime t) { now = t; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_GE(now, served);
}

TEST(LocalBackend, ACorruptFileFailsCallsWithALogLineAndNoCrash) {
  TempDir dir("snug_local_backend");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  {
    std::ofstream out(file, std::ios::binary);
    // SQLite takes an empty file for a new database, so the file needs content that does not begin
    // with SQLite's header string.
    for (int i = 0; i < 500; ++i) out << "this is not a database, just some garbage bytes \x01\x02\xff ";
  }
  // The log is shared by the whole process; clearing it ties the line found below to this
  // constructor.
  Log::Clear();
  Runtime rt;
  LocalBackend be(file);
  EXPECT_FALSE(be.StorageReady());
  EXPECT_TRUE(Log::Contains("backend: cannot use the database"));
  BackendError error;
  EXPECT_FALSE(LoginAs(rt, be, "dev", true, &error));
  EXPECT_EQ(error.error, "ServiceUnavailable");
  be.AdvanceServerTime(10);  // nothing to persist to; no crash
  EXPECT_FALSE(be.PokeUserData("x", "k", "v"));

  // A database with a valid header but a damaged body.
  fs::path damaged = dir.path / "damaged.sqlite3";
  {
    Runtime r2;
    LocalBackend good(damaged);
    LoginAs(r2, good, "dev", true);
    // Ten values of 5000 bytes spread the data over many pages, so the file reaches well past the
    // part overwritten below.
    for (int i = 0; i < 10; ++i)
      good.PokeUserData(good.LoggedInPlayerId(), "k" + std::to_string(i), std::string(5000, 'v'));
  }
  // Pages left in a log would be read in place of the damaged ones. Removing a file that is
  // already gone is not an error.
  fs::remove(damaged.string() + "-wal");
  {
    // Opening for both reading and writing keeps the existing content; out alone would truncate
    // the file.
    std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
    // With SQLite's default pages of 4096 bytes, the first page and its header stay whole, and the
    // junk covers bytes 4196 to 12195, in the second and third pages.
    f.seekp(4096 + 100);
    std::string junk(8000, '\x7f');
    f.write(junk.data(), std::streamsize(junk.size()));
  }
  Runtime r3;
  LocalBackend be3(damaged);
  int answers = 0;
  // Both calls are queued before the loop runs, and either callback counts. A total of two rules
  // out a call left silent.
  be3.LoginWithCustomID(
      "dev", false, [&](const LoginResult&) { ++answers; }, [&](const BackendError&) { ++answers; });
  be3.GetUserData(
      {}, [&](const auto&) { ++answers; }, [&](const BackendError&) { ++answers; });
  r3.RunFor(0.5);
  EXPECT_EQ(answers, 2);  // each call answered, one way or the other
}

TEST(LocalBackend, AnUnopenablePathFailsCalls) {
  TempDir dir("snug_local_backend");
  Log::Clear();
  Runtime rt;
  LocalBackend be(dir.path);  // a folder, not a file
  EXPECT_FALSE(be.StorageReady());
  EXPECT_TRUE(Log::Contains("backend: cannot use the database"));
  BackendError error;
  EXPECT_FALSE(LoginAs(rt, be, "dev", true, &error));
  EXPECT_EQ(error.error, "ServiceUnavailable");
}

TEST(LocalBackend, SqlTextInInputIsJustData) {
  TempDir dir("snug_local_backend");
  Runtime rt;
  LocalBackend be(LocalBackend::DefaultFile(dir.path));
  // Pasted into SQL text, the quote would end the literal and run the DROP. Used as login id, key
  // and value, it has to come back unchanged from a table that still exists.
  const std::string evil = "x'); DROP TABLE user_data; --";
  ASSERT_TRUE(LoginAs(rt, be, evil, true));
  bool ok = false;
  be.UpdateUserData(
      {{evil, evil}}, [&] { ok = true; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_TRUE(ok);
  EXPECT_EQ(Read(rt, be, evil), evil);
}
