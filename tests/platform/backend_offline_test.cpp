// The back-end while the device is offline: every call is answered later with
// the client's network error and changes nothing; back online, calls work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_backend.h"
#include "platform/runtime.h"
#include "support/GameFixture.h"

using namespace plat;

namespace {
// Fixed, so no test depends on the machine's own date.
const DateTime kStart = DateTime::FromCivil(2024, 5, 1, 12, 0, 0);

// A client that is already logged in, with a switch for its network. Both callbacks set in the
// constructor capture this, so an Offline must stay where it was built and not be copied.
struct Offline {
  Runtime rt;
  MemoryBackend be{kStart};
  bool online = true;
  std::string player;
  Offline() {
    // The lambda reads the flag each time it is asked, so a test only has to flip online.
    be.SetReachability([this] { return online; });
    // Runs while online is still true. If the login fails, player stays empty, which the first
    // test checks before going on.
    be.LoginWithCustomID(
        "device-offline", true, [this](const LoginResult& r) { player = r.playerId; }, nullptr);
    rt.RunFor(0.5);
  }
};

// One back-end call reduced to a common shape: the lambdas in Calls() drop each call's own result
// type, so a single loop can drive them all.
struct CallCase {
  const char* name;
  std::function<void(Backend&, Backend::Done, Backend::ErrorCallback)> call;
};

const std::vector<CallCase>& Calls() {
  static const std::vector<CallCase> calls = {
      {"LoginWithCustomID",
       [](Backend& b, auto ok, auto err) {
         // Asks for a new account under a second id. If it got through, both the id lookup and the
         // logged-in player would change, and the test looks at both.
         b.LoginWithCustomID(
             "another-device", true, [ok](auto&) { ok(); }, err);
       }},
      {"GetUserData",
       [](Backend& b, auto ok, auto err) {
         b.GetUserData(
             {}, [ok](auto&) { ok(); }, err);
       }},
      {"UpdateUserData",
       [](Backend& b, auto ok, auto err) {
         b.UpdateUserData({{"UserData", "offline"}}, ok, err);
       }},
      {"GetTime", [](Backend& b, auto ok, auto err) { b.GetTime([ok](DateTime) { ok(); }, err); }},
      {"GetTitleData",
       [](Backend& b, auto ok, auto err) {
         b.GetTitleData(
             {}, [ok](auto&) { ok(); }, err);
       }},
      {"UpdatePlayerStatistics",
       [](Backend& b, auto ok, auto err) {
         b.UpdatePlayerStatistics({{"Honor", 5}}, ok, err);
       }},
      {"GetLeaderboard",
       [](Backend& b, auto ok, auto err) {
         b.GetLeaderboard(
             "Honor", 0, 10, [ok](auto&) { ok(); }, err);
       }},
      {"UpdateUserTitleDisplayName",
       [](Backend& b, auto ok, auto err) { b.UpdateUserTitleDisplayName("Offline_me", ok, err); }},
      {"WritePlayerEvent",
       [](Backend& b, auto ok, auto err) { b.WritePlayerEvent("offline_event", Json::object(), ok, err); }},
  };
  return calls;
}
}  // namespace

// Each case gets its own Offline, so a write that slipped through in one cannot be hidden by, or
// blamed on, another.
TEST(BackendOffline, EveryCallIsAnsweredLaterWithTheNetworkErrorAndChangesNothing) {
  for (const auto& c : Calls()) {
    SCOPED_TRACE(c.name);
    Offline o;
    ASSERT_FALSE(o.player.empty());
    o.online = false;
    int ok = 0, failed = 0;
    BackendError error;
    c.call(
        o.be, [&] { ++ok; }, [&](const BackendError& e) { ++failed, error = e; });
    // Nothing has run the loop yet, so a count above zero here means the callback was called
    // before the call returned.
    EXPECT_EQ(failed, 0) << "answered inside the call";
    o.rt.RunFor(0.5);
    EXPECT_EQ(ok, 0);
    ASSERT_EQ(failed, 1);
    EXPECT_EQ(error.error, BackendService::NetworkError().error);
    EXPECT_TRUE(o.be.PeekAllUserData(o.player).empty());
    EXPECT_EQ(o.be.PeekProfile(o.player)->displayName, "");
    EXPECT_TRUE(o.be.PlayerEvents(o.player).empty());
    EXPECT_EQ(o.be.PlayerIdForCustomId("another-device"), "");
    EXPECT_EQ(o.be.LoggedInPlayerId(), o.player);

    // Back online, the same call goes through.
    o.online = true;
    // ok was 0 until here, so the 1 expected below can only come from this second call; error is
    // printed if it failed instead.
    c.call(
        o.be, [&] { ++ok; }, [&](const BackendError& e) { ++failed, error = e; });
    o.rt.RunFor(0.5);
    EXPECT_EQ(ok, 1) << error.GenerateErrorReport();
  }
}

TEST(BackendOffline, GoingOfflineWhileACallIsOnItsWayFailsItAndWritesNothing) {
  Offline o;
  // Set after the constructor's login, which therefore still had the default latency. The call is
  // due at 1.0 s, the network goes at 0.5 s, and the loop runs on to 1.5 s.
  o.be.SetLatency(1.0);
  int ok = 0, failed = 0;
  o.be.UpdateUserData(
      {{"UserData", "late"}}, [&] { ++ok; }, [&](const BackendError&) { ++failed; });
  o.rt.RunFor(0.5);
  o.online = false;
  o.rt.RunFor(1.0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(o.be.PeekUserData(o.player, "UserData"));
}

// The one armed fault must outlast the offline call: the first GetTime gets the network error, and
// the second, back online, gets the injected one.
TEST(BackendOffline, AnOfflineCallUsesUpNoInjectedFault) {
  Offline o;
  o.be.FailNext(1, BackendCall::GetTime);
  o.online = false;
  BackendError first;
  o.be.GetTime(nullptr, [&](const BackendError& e) { first = e; });
  o.rt.RunFor(0.5);
  EXPECT_EQ(first.error, BackendService::NetworkError().error);
  o.online = true;
  BackendError second;
  o.be.GetTime(nullptr, [&](const BackendError& e) { second = e; });
  o.rt.RunFor(0.5);
  EXPECT_EQ(second.error, MemoryBackend::InjectedError().error) << "the fault meant for the server was spent offline";
}

namespace {
class OfflineGame : public GameFixture {};
}  // namespace

TEST_F(OfflineGame, TheGamesSavesDoNotLandWhileTheDeviceIsOffline) {
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  const std::string player = backend->LoggedInPlayerId();
  auto before = backend->PeekAllUserData(player);
  // With no saved records the comparison at the end would pass without checking anything.
  ASSERT_FALSE(before.empty());
  SetInternet(false);
  int tried = backend->CallCount(BackendCall::UpdateUserData);
  RunFor(310);  // past the game's five-minute save
  // Calls made offline are counted too, which proves that the unchanged data is due to refusal and
  // not to a game that never saved.
  EXPECT_GT(backend->CallCount(BackendCall::UpdateUserData), tried) << "the game did not try to save";
  auto after = backend->PeekAllUserData(player);
  // Must come before the loop: after[key] adds an empty record for a missing key. Comparing
  // lastUpdated also catches a save that wrote the same value again.
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [key, record] : before) {
    EXPECT_EQ(after[key].value, record.value) << key;
    EXPECT_EQ(after[key].lastUpdated, record.lastUpdated) << key;
  }
}
