// LocalBackend's transactions: the writes answered in one loop step land
// together at the step's end, a failed call in that step writes nothing, an
// unchanged value is not rewritten, and a process killed between two steps
// keeps every write of the earlier one.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/local_backend.h"
#include "platform/runtime.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// The rows another program sees in the file right now: key -> value.
std::map<std::string, std::string> RowsSeenFromOutside(const fs::path& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM user_data", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

std::map<std::string, std::string> Save(int keys, const std::string& value) {
  std::map<std::string, std::string> data;
  for (int i = 0; i < keys; ++i) data["Key_" + std::to_string(i)] = value;
  return data;
}

void LogIn(Runtime& rt, LocalBackend& be, const std::string& id) {
  be.LoginWithCustomID(id, true, nullptr, nullptr);
  rt.RunFor(0.5);
  ASSERT_TRUE(be.IsLoggedIn());
}

off_t SizeOf(const fs::path& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0 ? st.st_size : -1;
}
}  // namespace

TEST(LocalBackendStep, AStepsWritesLandTogetherAtItsEndAndAFailedCallWritesNothing) {
  TempDir dir("snug_backend_step");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  Runtime rt;
  LocalBackend be(file);
  LogIn(rt, be, "device-step");

  // Three updates of one save, all answered in the same step, and one over the key limit.
  int answered = 0, refused = 0;
  std::map<std::string, std::string> seenAtFirstAnswer;
  for (int part = 0; part < 3; ++part) {
    std::map<std::string, std::string> data;
    for (int i = 0; i < 8; ++i) data["Part" + std::to_string(part) + "_" + std::to_string(i)] = "v" + std::to_string(i);
    be.UpdateUserData(
        data,
        [&] {
          if (answered++ == 0) seenAtFirstAnswer = RowsSeenFromOutside(file);
        },
        nullptr);
  }
  be.UpdateUserData(Save(11, "too many"), nullptr, [&](const BackendError&) { ++refused; });
  ASSERT_TRUE(rt.RunUntil([&] { return answered == 3; }, 1.0));
  EXPECT_EQ(refused, 1);
  // A call is answered once its step is stored, and the step is stored whole.
  EXPECT_EQ(seenAtFirstAnswer.size(), 24u) << "a call was answered before its step's writes were stored";

  auto rows = RowsSeenFromOutside(file);
  EXPECT_EQ(rows.size(), 24u);
  for (int part = 0; part < 3; ++part)
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(rows["Part" + std::to_string(part) + "_" + std::to_string(i)], "v" + std::to_string(i));
  EXPECT_EQ(rows.count("Key_0"), 0u) << "the refused call wrote";
}

// The store refuses one key half-way through a call that has already written
// another: the call fails, and nothing of it is kept, in or after its step,
// whether it came after another call of its step or was the step's first.
struct FailingCall {
  const char* name;
  bool first;  // the failing call is the step's first
};

class LocalBackendFailingCall : public ::testing::TestWithParam<FailingCall> {};

TEST_P(LocalBackendFailingCall, ACallThatFailsAfterItsFirstWriteKeepsNone) {
  TempDir dir("snug_backend_step");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  { LocalBackend made(file); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON user_data WHEN NEW.key = 'Key_Refused' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  Runtime rt;
  LocalBackend be(file);
  ASSERT_TRUE(be.StorageReady()) << be.StorageProblem();
  LogIn(rt, be, "device-refused");
  int ok = 0, failed = 0;
  auto kept = [&] { be.UpdateUserData({{"Key_Kept", "first"}}, [&] { ++ok; }, nullptr); };
  if (!GetParam().first) kept();
  // Written in key order: Key_A lands before Key_Refused is refused.
  be.UpdateUserData(
      {{"Key_A", "written first"}, {"Key_Refused", "x"}}, [&] { ++ok; }, [&](const BackendError&) { ++failed; });
  if (GetParam().first) kept();
  rt.RunFor(0.5);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(be.PeekUserData(be.LoggedInPlayerId(), "Key_Kept"));
  EXPECT_FALSE(be.PeekUserData(be.LoggedInPlayerId(), "Key_A")) << "the failed call's first write was kept";
  auto rows = RowsSeenFromOutside(file);
  EXPECT_EQ(rows.count("Key_Kept"), 1u);
  EXPECT_EQ(rows.count("Key_A"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Orders, LocalBackendFailingCall,
                         ::testing::Values(FailingCall{"AfterAnotherCall", false}, FailingCall{"FirstOfItsStep", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalBackendStep, AnUnchangedValueIsAnsweredButNotRewritten) {
  TempDir dir("snug_backend_step");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  Runtime rt;
  LocalBackend be(file);
  LogIn(rt, be, "device-same");
  int ok = 0;
  be.UpdateUserData(
      Save(10, "same"), [&] { ++ok; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_EQ(ok, 1);
  auto before = be.PeekUserData(be.LoggedInPlayerId(), "Key_3");
  ASSERT_TRUE(before);

  be.AdvanceServerTime(3600);
  off_t walBefore = SizeOf(file.string() + "-wal");  // the clock's own note is written now, not by the save
  be.UpdateUserData(
      Save(10, "same"), [&] { ++ok; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_EQ(ok, 2) << "an unchanged save is still a success";
  EXPECT_EQ(SizeOf(file.string() + "-wal"), walBefore) << "an unchanged save wrote to the file";
  auto after = be.PeekUserData(be.LoggedInPlayerId(), "Key_3");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->lastUpdated, before->lastUpdated);

  be.UpdateUserData(
      {{"Key_3", "changed"}}, [&] { ++ok; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_EQ(ok, 3);
  after = be.PeekUserData(be.LoggedInPlayerId(), "Key_3");
  EXPECT_EQ(after->value, "changed");
  EXPECT_GT(after->lastUpdated, before->lastUpdated);
}

TEST(LocalBackendStep, AProcessKilledBetweenTwoStepsKeepsEveryWriteOfTheEarlierStep) {
  TempDir dir("snug_backend_step");
  fs::path file = LocalBackend::DefaultFile(dir.path);
  // The child saves every key in one step, then dies in the middle of the
  // next step's save, without a destructor or a commit.
  ASSERT_EQ(ExitCodeOfChild([&] {
              Runtime rt;
              auto* be = new LocalBackend(file);
              be->LoginWithCustomID("device-kill", true, nullptr, nullptr);
              rt.RunFor(0.5);
              int answered = 0;
              for (int part = 0; part < 3; ++part) {
                std::map<std::string, std::string> data;
                for (int i = 0; i < 8; ++i) data["Part" + std::to_string(part) + "_" + std::to_string(i)] = "first";
                be->UpdateUserData(
                    data, [&] { ++answered; }, nullptr);
              }
              if (!rt.RunUntil([&] { return answered == 3; }, 1.0)) return 3;
              rt.Step();  // the step that answered has ended; the next one begins clean
              be->UpdateUserData({{"Part0_0", "second"}, {"Later", "second"}}, nullptr, nullptr);
              // Killed in the step that does that save's work, before the step's end stores it.
              rt.Schedule(
                  be->latency(), [] { _exit(0); }, true);
              rt.RunFor(1.0);
              return 4;
            }),
            0);

  auto rows = RowsSeenFromOutside(file);
  for (int part = 0; part < 3; ++part)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows["Part" + std::to_string(part) + "_" + std::to_string(i)], "first");
  // The step cut short was never committed: none of its writes is there.
  EXPECT_EQ(rows.count("Later"), 0u);
  EXPECT_EQ(rows.size(), 24u);
}
