// The back-end core through MemoryBackend: answers later, limits, logins and
// links, faults, time, leaderboards.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/memory_backend.h"
#include "platform/runtime.h"

using namespace plat;

namespace {
// A whole second, so stamps that are cut to seconds can be compared with it exactly.
const DateTime kStart = DateTime::FromCivil(2024, 5, 1, 12, 0, 0);

// Counts the answers to one or more calls and keeps the error of the latest failure. The callbacks
// hold a pointer to this object, so it has to live until the loop has delivered the answers.
struct Outcome {
  int ok = 0, failed = 0;
  BackendError error;
  Backend::Done Ok() {
    return [this] { ++ok; };
  }
  Backend::ErrorCallback Err() {
    return [this](const BackendError& e) {
      ++failed;
      error = e;
    };
  }
};

// Logs in, creating the account if the id is new, and runs the loop for half a second, which also
// delivers other answers due by then. The new login replaces the current one without a Logout. The
// result is empty if the login failed.
std::string Login(Runtime& rt, Backend& be, const std::string& id) {
  std::string player;
  be.LoginWithCustomID(
      id, true, [&](const LoginResult& r) { player = r.playerId; }, nullptr);
  rt.RunFor(0.5);
  return player;
}
}  // namespace

// The lengths matter: 0 and 3 bytes fit one 64-byte block with their padding, 56 bytes push the
// padding into a second block, and a million bytes fill exactly 15625 blocks, so the padding gets
// a block of its own.
TEST(Sha256, KnownVectors) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(MemoryBackend, AnswersComeLaterOnTheLoopNeverInsideTheCall) {
  Runtime rt;
  MemoryBackend be(kStart);
  bool answered = false;
  LoginResult result;
  be.LoginWithCustomID(
      "device-1", true, [&](const LoginResult& r) { answered = true, result = r; }, nullptr);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(be.IsLoggedIn());
  rt.Step();  // default latency is a few tens of ms: not yet
  EXPECT_FALSE(answered);
  rt.RunFor(0.5);
  ASSERT_TRUE(answered);
  EXPECT_TRUE(result.newlyCreated);
  EXPECT_EQ(result.playerId.size(), 16u);
  EXPECT_EQ(be.LoggedInPlayerId(), result.playerId);

  // Errors come later too.
  Outcome o;
  // An empty key is invalid whatever the state of the account, yet even this refusal has to wait
  // for the loop.
  be.UpdateUserData({{"", "x"}}, o.Ok(), o.Err());
  EXPECT_EQ(o.failed, 0);
  rt.RunFor(0.5);
  EXPECT_EQ(o.failed, 1);
}

// Covers the calls that need a login, then a login with creation switched off, first for an
// unknown id and then for a known one.
TEST(MemoryBackend, CallsNeedALoginAndUnknownAccountsAreNotCreatedUnasked) {
  Runtime rt;
  MemoryBackend be(kStart);
  Outcome o;
  be.UpdateUserData({{"UserData", "{}"}}, o.Ok(), o.Err());
  // The success callback is null because only the refusal is of interest; both calls share o, so
  // failed reaches 2.
  be.GetTime(nullptr, o.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(o.failed, 2);
  EXPECT_EQ(o.error.error, "NotLoggedIn");

  Outcome l;
  be.LoginWithCustomID(
      "nobody", false, [&](const LoginResult&) { ++l.ok; }, l.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(l.ok, 0);
  EXPECT_EQ(l.error.error, "AccountNotFound");
  EXPECT_FALSE(be.IsLoggedIn());
  EXPECT_EQ(be.PlayerIdForCustomId("nobody"), "");

  std::string first = Login(rt, be, "dev");
  // Starts as true, so a login that is never answered fails the check below instead of passing it.
  bool again = true;
  std::string second;
  be.LoginWithCustomID(
      "dev", false, [&](const LoginResult& r) { again = r.newlyCreated, second = r.playerId; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_FALSE(again);
  EXPECT_EQ(second, first);
  be.Logout();
  EXPECT_FALSE(be.IsLoggedIn());
}

TEST(MemoryBackend, UserDataRoundTripWithServerStamps) {
  Runtime rt;
  MemoryBackend be(kStart);
  std::string me = Login(rt, be, "dev");
  Outcome o;
  be.UpdateUserData({{"UserData", "{\"apple\":1}"}, {"Tutorial", "[]"}}, o.Ok(), o.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(o.ok, 1);
  std::map<std::string, UserDataRecord> got;
  be.GetUserData(
      {"UserData", "Missing"}, [&](const auto& d) { got = d; }, nullptr);
  rt.RunFor(0.5);
  // A key that has no record is left out of the answer, not returned empty. The size is checked
  // before got is indexed, because indexing would add the key.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got["UserData"].value, "{\"apple\":1}");
  EXPECT_GE(got["UserData"].lastUpdated, kStart);
  // About a second of loop time has passed since kStart, so five seconds leave room without
  // accepting a stamp from the machine's clock.
  EXPECT_LE(got["UserData"].lastUpdated, kStart.AddSeconds(5));
  // An empty key list asks for all of the player's records.
  be.GetUserData(
      {}, [&](const auto& d) { got = d; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_EQ(got.size(), 2u);

  // Peek and poke bypass the calls.
  EXPECT_EQ(be.PeekUserData(me, "Tutorial")->value, "[]");
  // The caller gives the stamp here, so a record can be older than the server's own start, which a
  // normal write would not produce.
  EXPECT_TRUE(be.PokeUserData(me, "CloudData", "snap", kStart.AddSeconds(-100)));
  be.GetUserData(
      {"CloudData"}, [&](const auto& d) { got = d; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_EQ(got["CloudData"].value, "snap");
  EXPECT_EQ(got["CloudData"].lastUpdated, kStart.AddSeconds(-100));
  EXPECT_TRUE(be.EraseUserData(me, "CloudData"));
  EXPECT_FALSE(be.PeekUserData(me, "CloudData"));
}

// A batch is written whole or not at all: the bad batches below except the first also carry a
// valid key, and none of it may be stored.
TEST(MemoryBackend, LimitsFailClearlyAndWriteNothing) {
  Runtime rt;
  MemoryBackend be(kStart);
  std::string me = Login(rt, be, "dev");
  // Sends one write that must fail and returns its error. The loop runs inside the lambda, so the
  // local Outcome is still alive when the answer comes.
  auto attempt = [&](const std::map<std::string, std::string>& data) {
    Outcome o;
    be.UpdateUserData(data, o.Ok(), o.Err());
    rt.RunFor(0.5);
    EXPECT_EQ(o.ok, 0);
    EXPECT_EQ(o.failed, 1);
    return o.error;
  };
  std::map<std::string, std::string> eleven;
  // k0 to k10 make eleven keys, one more than the limit.
  for (int i = 0; i < 11; ++i) eleven["k" + std::to_string(i)] = "v";
  EXPECT_EQ(attempt(eleven).error, "InvalidParams");
  EXPECT_NE(attempt(eleven).errorMessage.find("at most 10 keys"), std::string::npos);
  // One character over the longest value accepted; exactly 100000 goes through further down.
  EXPECT_EQ(attempt({{"ok", "v"}, {"big", std::string(100001, 'x')}}).error, "InvalidParams");
  EXPECT_EQ(attempt({{"ok", "v"}, {"!hidden", "v"}}).error, "InvalidParams");
  EXPECT_EQ(attempt({{"ok", "v"}, {"", "v"}}).error, "InvalidParams");
  EXPECT_TRUE(be.PeekAllUserData(me).empty());

  Outcome o;
  // Ten keys remain and one value has 100000 characters, so this write sits on both limits at once
  // and must pass.
  eleven.erase("k0");
  eleven["k1"] = std::string(100000, 'x');
  be.UpdateUserData(eleven, o.Ok(), o.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(o.ok, 1);
  EXPECT_EQ(be.PeekAllUserData(me).size(), 10u);

  Outcome n;
  // Two characters are too short, but the same two with three spaces make five and pass. The
  // spaces count and are stored as given.
  be.UpdateUserTitleDisplayName("ab", n.Ok(), n.Err());
  be.UpdateUserTitleDisplayName("ab   ", n.Ok(), n.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(n.ok, 1);
  EXPECT_EQ(n.failed, 1);
  EXPECT_EQ(be.PeekProfile(me)->displayName, "ab   ");
}

// Follows one social identity from the guest that linked it first to a second guest that takes it
// by force, then moves that second account to a new custom id.
TEST(MemoryBackend, LinksMoveALoginToTheSameAccount) {
  Runtime rt;
  MemoryBackend be(kStart);
  std::string guest = Login(rt, be, "device-A");
  // The registry is reached through static calls and not through this back-end, so the entry would
  // stay for later tests; the Revoke at the end takes it out.
  SocialTokenRegistry::Register("token-1", "fb-user-1");
  Outcome link;
  be.LinkSocial("token-1", false, link.Ok(), link.Err());
  be.LinkSocial("not-a-token", false, link.Ok(), link.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(link.ok, 1);
  EXPECT_EQ(link.error.error, "InvalidSocialToken");

  be.Logout();
  std::string viaSocial;
  be.LoginWithSocial(
      "token-1", false, [&](const LoginResult& r) { viaSocial = r.playerId; }, nullptr);
  rt.RunFor(0.5);
  // The login was made without creation, so it can only succeed by finding the guest's account
  // through the link.
  EXPECT_EQ(viaSocial, guest);

  // A second guest cannot take the social identity without forcing.
  std::string other = Login(rt, be, "device-B");
  ASSERT_NE(other, guest);
  Outcome claim;
  be.LinkSocial("token-1", false, claim.Ok(), claim.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(claim.error.error, "LinkedAccountAlreadyClaimed");
  // With force the link moves: the same social user now leads to the second guest's account.
  be.LinkSocial("token-1", true, claim.Ok(), claim.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(claim.ok, 1);
  EXPECT_EQ(be.PlayerIdForSocialUser("fb-user-1"), other);

  // A custom id linked to the social account logs in to it.
  Outcome cid;
  be.LinkCustomID("device-C", false, cid.Ok(), cid.Err());  // it has device-B already
  rt.RunFor(0.5);
  EXPECT_EQ(cid.error.error, "AccountAlreadyLinked");
  be.LinkCustomID("device-C", true, cid.Ok(), cid.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(cid.ok, 1);
  be.Logout();
  // Login creates accounts for unknown ids, so if the forced link had not been stored, this would
  // return a new id and not the one of the second guest.
  EXPECT_EQ(Login(rt, be, "device-C"), other);
  SocialTokenRegistry::Revoke("token-1");
}

// Goes through the faults one kind at a time. Each is used up, switched off or cleared before the
// next part, since a fault left standing would change the answers that follow.
TEST(MemoryBackend, FaultInjection) {
  Runtime rt;
  MemoryBackend be(kStart);
  std::string me = Login(rt, be, "dev");

  // Faults go to the calls in order: of the three writes, those with values 0 and 1 fail and the
  // one with 2 is stored. With the GetTime that makes two successes.
  be.FailNext(2, BackendCall::UpdateUserData);
  Outcome o;
  for (int i = 0; i < 3; ++i) be.UpdateUserData({{"k", std::to_string(i)}}, o.Ok(), o.Err());
  be.GetTime([&](DateTime) { ++o.ok; }, o.Err());  // another kind: not affected
  rt.RunFor(0.5);
  EXPECT_EQ(o.failed, 2);
  EXPECT_EQ(o.ok, 2);
  EXPECT_EQ(o.error.error, "ServiceUnavailable");
  EXPECT_EQ(be.PeekUserData(me, "k")->value, "2");  // the failed ones wrote nothing
  // Calls that fail by injection are counted as well.
  EXPECT_EQ(be.CallCount(BackendCall::UpdateUserData), 3);

  // Swallowed: never answered, nothing written.
  Outcome s;
  // The two ways of staying silent differ: this one is used up by the next call, while
  // SetNeverAnswer holds for its kind of call until it is switched off.
  be.SwallowNext(1);
  be.UpdateUserData({{"s", "1"}}, s.Ok(), s.Err());
  be.SetNeverAnswer(true, BackendCall::GetTime);
  be.GetTime([&](DateTime) { ++s.ok; }, s.Err());
  rt.RunFor(5);
  EXPECT_EQ(s.ok + s.failed, 0);
  EXPECT_FALSE(be.PeekUserData(me, "s"));
  be.SetNeverAnswer(false, BackendCall::GetTime);

  // Late answers.
  Outcome late;
  // Added to the normal latency: the answer is due shortly after 2 s, so it is still missing at
  // 1.5 s and there at 2.5 s.
  be.SetExtraDelay(2.0);
  be.GetTime([&](DateTime) { ++late.ok; }, late.Err());
  rt.RunFor(1.5);
  EXPECT_EQ(late.ok, 0);
  rt.RunFor(1.0);
  EXPECT_EQ(late.ok, 1);
  // Without this the two extra seconds would remain, and the half-second runs in pattern would end
  // with no answers.
  be.ClearFaults();

  // A seeded share of failures: the same seed fails the same calls.
  auto pattern = [&](uint64_t seed) {
    be.SetFailureShare(0.5, seed);
    std::string bits;
    for (int i = 0; i < 40; ++i) be.GetTime([&](DateTime) { bits += '1'; }, [&](const BackendError&) { bits += '0'; });
    rt.RunFor(0.5);
    return bits;
  };
  std::string a = pattern(7), b = pattern(7);
  EXPECT_EQ(a, b);
  // Both results must occur; a share that failed every call or none would also give two equal
  // strings.
  EXPECT_NE(a.find('0'), std::string::npos);
  EXPECT_NE(a.find('1'), std::string::npos);
}

TEST(MemoryBackend, ServerTimeFollowsTheUnscaledLoopAndTheOffset) {
  Runtime rt;
  // RunFor still moves the server clock and delivers the answers with the scale at zero, so
  // neither may hang on scaled time.
  rt.timeScale = 0;  // scaled time stands still; the server clock does not
  MemoryBackend be(kStart);
  Login(rt, be, "dev");
  DateTime t;
  be.GetTime([&](DateTime d) { t = d; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_EQ(t, kStart);  // answered 0.53 s in: whole seconds
  rt.RunFor(10);
  be.AdvanceServerTime(3600);
  be.GetTime([&](DateTime d) { t = d; }, nullptr);
  rt.RunFor(0.5);
  // The login took 0.5 s, the first question 0.5 s and the wait 10 s, so the answer comes just
  // after 11 s, plus the hour added by hand.
  EXPECT_EQ(t, kStart.AddSeconds(3600 + 11));
  be.AdvanceServerTime(-7200);  // never backwards
  be.GetTime([&](DateTime d) { t = d; }, nullptr);
  rt.RunFor(0.5);
  // The loop is now at about 11.5 s, which is still 11 in whole seconds, and the two hours back
  // were ignored.
  EXPECT_EQ(t, kStart.AddSeconds(3600 + 11));
}

TEST(MemoryBackend, LeaderboardsProfilesAndEvents) {
  Runtime rt;
  MemoryBackend be(kStart);
  std::vector<std::string> ids;
  // The scores rise with the index, from 10 for dev0 to 50 for dev4, so the board is the reverse
  // of ids. dev4 is the one still logged in afterwards.
  for (int i = 0; i < 5; ++i) {
    ids.push_back(Login(rt, be, "dev" + std::to_string(i)));
    Outcome o;
    be.UpdatePlayerStatistics({{"Ranking Honor", (i + 1) * 10}}, o.Ok(), o.Err());
    be.UpdateUserTitleDisplayName("Guest_" + ids.back(), o.Ok(), o.Err());
    rt.RunFor(0.5);
    ASSERT_EQ(o.ok, 2);
  }
  SocialTokenRegistry::Register("tok-friend", "fb-friend");
  Outcome link;
  be.LinkSocial("tok-friend", false, link.Ok(), link.Err());  // dev4 becomes a social player
  rt.RunFor(0.5);
  ASSERT_EQ(link.ok, 1);

  std::vector<LeaderboardEntry> board;
  be.GetLeaderboard(
      "Ranking Honor", 0, 3, [&](const auto& b) { board = b; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_EQ(board.size(), 3u);
  // Positions count from 0: the top three are ids[4] with 50, ids[3] with 40 and ids[2] with 30.
  EXPECT_EQ(board[0].playerId, ids[4]);
  EXPECT_EQ(board[0].statValue, 50);
  EXPECT_EQ(board[0].position, 0);
  EXPECT_EQ(board[2].displayName, "Guest_" + ids[2]);

  Login(rt, be, "dev0");  // the lowest
  // The lowest player has nobody below, so the window of three slides up and ends with that
  // player, at position 4 of five.
  be.GetLeaderboardAroundPlayer(
      "Ranking Honor", 3, [&](const auto& b) { board = b; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board.back().playerId, ids[0]);
  EXPECT_EQ(board.back().position, 4);

  // Room for 50 entries, but the other guests do not appear although their scores are higher than
  // the player's.
  be.GetFriendLeaderboard(
      "Ranking Honor", 50, [&](const auto& b) { board = b; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_EQ(board.size(), 2u);  // the social player and the player
  EXPECT_EQ(board[0].playerId, ids[4]);
  EXPECT_EQ(board[1].playerId, ids[0]);

  Outcome bad;
  be.GetLeaderboard("Ranking Honor", 0, 101, nullptr, bad.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(bad.error.error, "InvalidParams");

  PlayerProfile p;
  be.GetPlayerProfile(
      ids[3], [&](const PlayerProfile& pr) { p = pr; }, nullptr);
  rt.RunFor(0.5);
  EXPECT_EQ(p.displayName, "Guest_" + ids[3]);

  Outcome dup;
  // Two of these four must fail: the display name is already held by another player, and the event
  // name has characters that are not accepted. The avatar and the first event pass.
  be.UpdateUserTitleDisplayName("Guest_" + ids[3], dup.Ok(), dup.Err());
  be.UpdateAvatarUrl("guest", dup.Ok(), dup.Err());
  be.WritePlayerEvent("first_open", Json{{"n", 1}}, dup.Ok(), dup.Err());
  be.WritePlayerEvent("bad name!", Json::object(), dup.Ok(), dup.Err());
  rt.RunFor(0.5);
  EXPECT_EQ(dup.ok, 2);
  EXPECT_EQ(dup.failed, 2);
  auto events = be.PlayerEvents(ids[0]);
  // The refused event must leave no trace, so only the valid one is listed.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].body, "{\"n\":1}");
  EXPECT_EQ(be.PeekProfile(ids[0])->avatarUrl, "guest");
  SocialTokenRegistry::Revoke("tok-friend");
}

// The runtime outlives the back-end, so the loop still runs when the answer would be due. The flag
// outlives it too and would show a late callback.
TEST(MemoryBackend, AnswersAfterDestructionAreDropped) {
  Runtime rt;
  bool answered = false;
  {
    MemoryBackend be(kStart);
    be.LoginWithCustomID(
        "dev", true, [&](const LoginResult&) { answered = true; }, nullptr);
  }
  rt.RunFor(0.5);
  EXPECT_FALSE(answered);
}

TEST(MemoryBackend, SecretsNeverReachTheLog) {
  Runtime rt;
  // The log is shared, so lines from earlier tests are dropped first.
  Log::Clear();
  MemoryBackend be(kStart);
  Login(rt, be, "secret-device-identifier");
  for (const auto& line : Log::Lines()) EXPECT_EQ(line.find("secret-device-identifier"), std::string::npos) << line;
}
