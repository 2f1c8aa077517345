#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/social_standin.h"
#include "services/FBManager.h"

namespace {

struct LoginCase {
  const char* name;
  bool failLogin, cancelLogin;
  const char* logged;
};

class FBManagerTest : public ::testing::TestWithParam<LoginCase> {
 protected:
  plat::Runtime rt;
  plat::Env env;
};

TEST_P(FBManagerTest, LoginOutcomesAreLoggedAndLogoutEndsTheSession) {
  const LoginCase& c = GetParam();
  auto social = std::make_unique<plat::SocialStandin>();
  social->config().failLogin = c.failLogin;
  social->config().cancelLogin = c.cancelLogin;
  auto* standin = social.get();
  env.social = std::move(social);
  auto* fb = rt.CreateObject("FBManager")->AddComponent<FBManager>();
  rt.RunFor(0.5);
  ASSERT_TRUE(standin->IsInitialized());
  EXPECT_EQ(rt.timeScale, 1.0f);
  // Lines logged during start-up are skipped, so only what the login writes can match.
  size_t mark = plat::Log::Lines().size();
  fb->OnFacebookLogin();
  rt.RunFor(0.5);
  std::vector<std::string> lines(plat::Log::Lines().begin() + long(mark), plat::Log::Lines().end());
  // rfind from position 0 can match only at the start, so this compares a prefix.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.logged, 0) == 0; }),
            lines.end())
      << c.logged;
  EXPECT_EQ(standin->lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
  fb->OnFacebookLogout();
  EXPECT_FALSE(standin->IsLoggedIn());
  EXPECT_TRUE(plat::Log::Contains("User Logout"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FBManagerTest,
                         ::testing::Values(LoginCase{"Granted", false, false, "permissions : email"},
                                           LoginCase{"Failed", true, false, "Auth Error : "},
                                           LoginCase{"Cancelled", false, true, "User Cancled Login"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
