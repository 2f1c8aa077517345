// The social login stand-in: answers later, settings choose the identity and
// the outcome, and its tokens log in to the back-end core.
#include <gtest/gtest.h>

#include "platform/memory_backend.h"
#include "platform/runtime.h"
#include "platform/social_standin.h"

using namespace plat;

namespace {
// The callback writes into a local variable, so the answer has to come within the 0.5 s run before
// the return. The preset error keeps a login that was never answered from looking like a success,
// whose error is empty.
SocialLoginResult LogIn(Runtime& rt, SocialStandin& s) {
  SocialLoginResult result;
  result.error = "no answer";
  s.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                             [&](const SocialLoginResult& r) { result = r; });
  rt.RunFor(0.5);
  return result;
}
// Keeps answered apart from ok, because false is a valid answer when initialising fails.
bool InitNow(Runtime& rt, SocialStandin& s) {
  bool ok = false, answered = false;
  s.Init([&](bool o) { ok = o, answered = true; });
  EXPECT_FALSE(answered);  // never inside the call
  rt.RunFor(0.5);
  EXPECT_TRUE(answered);
  return ok;
}
}  // namespace

TEST(SocialStandin, SettingsChooseTheIdentity) {
  Settings settings;
  settings.LoadFromJson(Json{{"social_standin_user_id", "fb-42"}, {"social_standin_display_name", "Mina"}});
  auto c = SocialStandinConfig::FromSettings(settings);
  EXPECT_EQ(c.userId, "fb-42");
  EXPECT_EQ(c.displayName, "Mina");
  // The settings name none of these flags, so they must be off by default.
  EXPECT_FALSE(c.failInit || c.failLogin || c.cancelLogin);
}

TEST(SocialStandin, LoginHandsOutAFreshTokenTheBackendAccepts) {
  Runtime rt;
  SocialStandin social(SocialStandinConfig{"fb-42", "Mina"});
  MemoryBackend be;
  ASSERT_TRUE(InitNow(rt, social));
  EXPECT_TRUE(social.IsInitialized());

  bool answered = false;
  social.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult&) { answered = true; });
  EXPECT_FALSE(answered);
  rt.RunFor(0.5);
  ASSERT_TRUE(answered);
  ASSERT_TRUE(social.IsLoggedIn());
  EXPECT_EQ(social.UserId(), "fb-42");
  EXPECT_EQ(social.DisplayName(), "Mina");
  std::string first = social.AccessToken();
  EXPECT_GE(first.size(), 32u);
  // The token must not give away the user id; the back end has to look it up.
  EXPECT_EQ(first.find("fb-42"), std::string::npos);

  std::string player;
  be.LoginWithSocial(
      first, true, [&](const LoginResult& r) { player = r.playerId; }, nullptr);
  rt.RunFor(0.5);
  ASSERT_FALSE(player.empty());
  EXPECT_EQ(be.PlayerIdForSocialUser("fb-42"), player);

  std::string url;
  social.GetProfilePictureUrl([&](const std::string& u) { url = u; });
  rt.RunFor(0.5);
  EXPECT_EQ(url, "https://social-standin.invalid/fb-42/picture.png");

  // A new login, a new token; the old one is revoked.
  auto again = LogIn(rt, social);
  EXPECT_NE(again.accessToken, first);
  BackendError error;
  be.LoginWithSocial(first, true, nullptr, [&](const BackendError& e) { error = e; });
  rt.RunFor(0.5);
  EXPECT_EQ(error.error, "InvalidSocialToken");

  // Logged out: its token no longer logs in.
  std::string last = social.AccessToken();
  social.LogOut();
  EXPECT_FALSE(social.IsLoggedIn());
  EXPECT_EQ(social.AccessToken(), "");
  // Cleared so that the error from the revoked token cannot satisfy the check below.
  error = {};
  be.LoginWithSocial(last, true, nullptr, [&](const BackendError& e) { error = e; });
  rt.RunFor(0.5);
  EXPECT_EQ(error.error, "InvalidSocialToken");
}

TEST(SocialStandin, InitCanFail) {
  Runtime rt;
  SocialStandinConfig c;
  c.failInit = true;
  SocialStandin social(c);
  EXPECT_FALSE(InitNow(rt, social));
  EXPECT_FALSE(social.IsInitialized());
  auto r = LogIn(rt, social);
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(social.IsLoggedIn());
}

TEST(SocialStandin, LoginCanFailOrBeCancelled) {
  Runtime rt;
  SocialStandin social;
  ASSERT_TRUE(InitNow(rt, social));
  social.config().failLogin = true;
  auto failed = LogIn(rt, social);
  EXPECT_FALSE(failed.error.empty());
  EXPECT_FALSE(failed.cancelled);
  EXPECT_TRUE(failed.accessToken.empty());
  EXPECT_FALSE(social.IsLoggedIn());

  social.config().failLogin = false;
  social.config().cancelLogin = true;
  auto cancelled = LogIn(rt, social);
  // Cancelling is not an error: the flag is set, while error and token both stay empty.
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_TRUE(cancelled.error.empty());
  EXPECT_TRUE(cancelled.accessToken.empty());
  EXPECT_FALSE(social.IsLoggedIn());

  social.config().cancelLogin = false;
  auto ok = LogIn(rt, social);
  EXPECT_TRUE(ok.error.empty());
  EXPECT_TRUE(social.IsLoggedIn());
  // The three permissions are the ones the LogIn helper passes.
  EXPECT_EQ(social.lastPermissions().size(), 3u);
}

TEST(SocialStandin, ATokenDiesWithItsStandin) {
  Runtime rt;
  MemoryBackend be;
  std::string token;
  {
    SocialStandin social;
    InitNow(rt, social);
    token = LogIn(rt, social).accessToken;
    ASSERT_FALSE(token.empty());
  }
  EXPECT_FALSE(SocialTokenRegistry::Resolve(token));
  bool answered = false;
  {
    // Destroyed with its answer still pending; the run below would deliver it if it were not
    // dropped.
    SocialStandin social;
    social.Init([&](bool) { answered = true; });
  }
  rt.RunFor(0.5);
  EXPECT_FALSE(answered);  // answers due after destruction are dropped
}
