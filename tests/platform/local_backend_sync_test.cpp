// LocalBackend's full syncs: commits are synced to the disk at most once per
// interval of wall time, at once when asked, and a power cut (the log cut back
// to what the last full sync put on the disk, or anywhere after it) loses only
// the writes after that sync, and the file opens clean.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/local_backend.h"
#include "platform/runtime.h"
#include "support/TempDir.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
off_t SizeOf(const fs::path& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0 ? st.st_size : -1;
}

fs::path WalOf(const fs::path& file) { return file.string() + "-wal"; }

// A back-end whose full syncs follow a wall clock the test moves by hand.
// With a pace, the wall clock follows the loop instead: that many loop seconds
// pass per wall second.
struct SyncedBackend {
  Runtime rt;
  double wall = 1000;
  double pace = 0;
  int wallReads = 0;
  LocalBackend be;
  SyncedBackend(const fs::path& file, double interval) : be(file, Options(interval)) {}
  BackendOptions Options(double interval) {
    BackendOptions o;
    o.fullSyncIntervalSeconds = interval;
    o.wallClock = [this] {
      ++wallReads;
      return pace > 0 ? wall + rt.unscaledTime() / pace : wall;
    };
    return o;
  }
  double Wall() const { return pace > 0 ? wall + rt.unscaledTime() / pace : wall; }
  void LogIn(const std::string& id, bool create) {
    be.LoginWithCustomID(id, create, nullptr, nullptr);
    rt.RunFor(0.5);
    ASSERT_TRUE(be.IsLoggedIn());
  }
  void Write(const std::string& value) {
    bool ok = false;
    be.UpdateUserData(
        {{"UserData", value}}, [&] { ok = true; }, nullptr);
    rt.RunFor(0.2);
    ASSERT_TRUE(ok);
  }
  std::string Read() {
    std::string value = "<none>";
    be.GetUserData(
        {"UserData"},
        [&](const auto& d) {
          if (auto it = d.find("UserData"); it != d.end()) value = it->second.value;
        },
        nullptr);
    rt.RunFor(0.2);
    return value;
  }
  int64_t Syncs() const { return be.WriteCounts().fullSyncs; }
};
}  // namespace

TEST(LocalBackendSync, CommitsAreFullySyncedAtMostOncePerIntervalAndAtOnceWhenAsked) {
  TempDir dir("snug_backend_sync");
  SyncedBackend s(LocalBackend::DefaultFile(dir.path), 0.2);
  s.LogIn("device-sync", true);
  const int64_t syncs = s.Syncs();
  const int64_t commits = s.be.WriteCounts().commits;
  EXPECT_GE(syncs, 1) << "the first commit after a quiet stretch is synced at once";
  for (int i = 0; i < 10; ++i) {
    s.wall += 0.01;
    s.Write("v" + std::to_string(i));
  }
  EXPECT_EQ(s.be.WriteCounts().commits, commits + 10);
  EXPECT_EQ(s.Syncs(), syncs) << "ten commits in a tenth of a second, no full sync yet";
  // Nothing more is written: the loop still finds the interval up, however fast it runs.
  s.rt.RunFor(5);
  EXPECT_EQ(s.Syncs(), syncs);
  s.wall += 0.15;
  s.rt.RunFor(0.5);
  EXPECT_EQ(s.Syncs(), syncs + 1);
  s.rt.RunFor(0.5);
  EXPECT_EQ(s.Syncs(), syncs + 1) << "nothing new to sync";
  // A save of everything: synced as soon as it is stored, the wall clock standing still.
  s.be.RequestFullSync();
  s.Write("saved-all");
  EXPECT_EQ(s.Syncs(), syncs + 2);
}

TEST(LocalBackendSync, AnIntervalOfZeroSyncsEveryCommit) {
  TempDir dir("snug_backend_sync");
  SyncedBackend s(LocalBackend::DefaultFile(dir.path), 0);
  s.LogIn("device-sync-0", true);
  const auto before = s.be.WriteCounts();
  for (int i = 0; i < 5; ++i) s.Write("v" + std::to_string(i));
  const auto after = s.be.WriteCounts();
  EXPECT_EQ(after.commits - before.commits, 5);
  EXPECT_EQ(after.fullSyncs - before.fullSyncs, 5);
}

// A commit that no later commit follows is synced once the interval of wall
// time is up, soon after and never before, whether the loop keeps to the wall
// clock (a window) or runs far ahead of it (a run without one); the fast loop
// reads the wall clock only now and then to find out.
struct Pace {
  const char* name;
  double loopPerWall;
  int mostReads;  // wall clock reads from the commit to its sync
};

class LocalBackendSyncPace : public ::testing::TestWithParam<Pace> {};

TEST_P(LocalBackendSyncPace, AQuietCommitIsSyncedOnceTheIntervalIsUpAndSoonAfter) {
  const Pace pace = GetParam();
  constexpr double kInterval = 0.2;
  TempDir dir("snug_backend_pace");
  SyncedBackend s(LocalBackend::DefaultFile(dir.path), kInterval);
  s.pace = pace.loopPerWall;
  s.LogIn("device-pace", true);
  // Steps until the write is committed; the wall time then.
  auto commit = [&](const std::string& value) {
    const int64_t commits = s.be.WriteCounts().commits;
    s.be.UpdateUserData({{"UserData", value}}, nullptr, nullptr);
    while (s.be.WriteCounts().commits == commits) s.rt.Step();
    return s.Wall();
  };
  s.wall += 1;
  const double syncedAt = commit("apples 100");  // the interval is up: synced with its commit
  const int64_t syncs = s.Syncs();
  commit("apples 200");
  ASSERT_EQ(s.Syncs(), syncs) << "committed within the interval: not synced yet";
  const int reads = s.wallReads;
  const double stepWall = Runtime::kFixedStep / pace.loopPerWall;
  while (s.Syncs() == syncs && s.Wall() < syncedAt + 10 * kInterval) s.rt.Step();
  ASSERT_EQ(s.Syncs(), syncs + 1);
  EXPECT_GE(s.Wall(), syncedAt + kInterval - 1e-9) << "never before the interval is up";
  EXPECT_LE(s.Wall(), syncedAt + kInterval + 2 * stepWall + 1e-9) << "at the step the interval is up, or the next";
  EXPECT_LE(s.wallReads - reads, pace.mostReads);
}

INSTANTIATE_TEST_SUITE_P(Paces, LocalBackendSyncPace,
                         ::testing::Values(Pace{"AtTheWallClocksPace", 1, 10}, Pace{"AThousandTimesFaster", 1000, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// A power cut leaves the file and as much of its log as the disk had: the log
// cut back to its size at the last full sync, in the middle of a later frame,
// or not at all (the disk happened to have everything).
struct PowerCut {
  const char* name;
  off_t keptAfterSync;  // bytes of the log kept past its size at the last full sync; -1: all of it
  const char* expected;
};

class LocalBackendPowerCut : public ::testing::TestWithParam<PowerCut> {};

TEST_P(LocalBackendPowerCut, LosesOnlyWhatCameAfterTheLastFullSyncAndTheFileOpensClean) {
  const PowerCut cut = GetParam();
  TempDir dir("snug_backend_cut");
  const fs::path file = LocalBackend::DefaultFile(dir.path / "live");
  const fs::path copy = LocalBackend::DefaultFile(dir.path / "after_cut");
  {
    SyncedBackend s(file, 0.2);
    s.LogIn("device-cut", true);
    s.wall += 1;
    s.Write("apples 100");  // the interval is up: synced with its commit
    const int64_t syncs = s.Syncs();
    const off_t synced = SizeOf(WalOf(file));
    ASSERT_GT(synced, 0);
    s.Write("apples 200");  // committed, not yet synced
    ASSERT_EQ(s.Syncs(), syncs);
    const off_t whole = SizeOf(WalOf(file));
    ASSERT_GT(whole, synced);
    // The machine stops here, the game still running: no close, no checkpoint.
    fs::create_directories(copy.parent_path());
    fs::copy_file(file, copy);
    fs::copy_file(WalOf(file), WalOf(copy));
    fs::resize_file(WalOf(copy), cut.keptAfterSync < 0 ? whole : synced + cut.keptAfterSync);
  }
  SyncedBackend after(copy, 0.2);
  ASSERT_TRUE(after.be.StorageReady()) << after.be.StorageProblem();
  after.LogIn("device-cut", false);
  EXPECT_EQ(after.Read(), cut.expected);
}

INSTANTIATE_TEST_SUITE_P(Cuts, LocalBackendPowerCut,
                         ::testing::Values(PowerCut{"AtTheLastSync", 0, "apples 100"},
                                           PowerCut{"InALaterFrame", 2000, "apples 100"},
                                           PowerCut{"NothingLost", -1, "apples 200"}),
                         [](const auto& info) { return std::string(info.param.name); });
