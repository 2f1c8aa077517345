#include "services/PlayfabFacebookAuth.h"

#include <gtest/gtest.h>

#include "app/common/scenes.h"
#include "core/TitleScene.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "support/GameFixture.h"

namespace {

class LoginTest : public GameFixture {
 protected:
  PlayfabFacebookAuth& Auth() { return *PlayfabFacebookAuth::instance; }
  bool OnTitle() { return rt.activeScene() == "Title"; }
  // The title scene with its login left to the test.
  void OpenTitle(int loginType) {
    // Saved before the game starts, so the title already finds the wanted login type when it
    // opens.
    env.prefs->SetInt("LoginType", loginType);
    StartGame(rt);
    rt.Step();
  }
  bool LoginFailedShown() { return rt.popups().IsVisible("UI-TitlePopup_LoginFailed"); }
};

TEST_F(LoginTest, AGuestLogsInWithTheDeviceIdentifierAndTheIdentifierNeverReachesTheLog) {
  ASSERT_TRUE(BootToMain());
  std::string player = backend->PlayerIdForCustomId(kDeviceId);
  ASSERT_FALSE(player.empty());
  EXPECT_EQ(Auth().playfabId, player);
  auto profile = backend->PeekProfile(player);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->displayName, "Guest_" + player);
  EXPECT_EQ(profile->avatarUrl, "guest");
  EXPECT_TRUE(Auth().loginTime.IsSet());
  // An empty identifier would be found at position 0 of a line and fail here, so this cannot pass
  // by searching for nothing.
  for (const auto& line : plat::Log::Lines()) EXPECT_EQ(line.find(kDeviceId), std::string::npos) << line;
}

TEST_F(LoginTest, TheFirstRunFunnelEventsAreSentOncePerInstallation) {
  ASSERT_TRUE(BootToMain());
  // Loads the first scene again with the same preferences. The counts of 1 below therefore show
  // that the second pass sent neither event.
  rt.LoadScene(0);
  ASSERT_TRUE(RunUntilMainStarted());
  const auto& sent = env.analytics->Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Tutorial0_OpenApp"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Tutorial1_EnterGame (Login)"), 1);
}

TEST_F(LoginTest, WhenTheSocialLoginFailsToStartTheGuestTitleStillRuns) {
  social->config().failInit = true;
  ASSERT_TRUE(BootToMain());
  EXPECT_TRUE(Logged("Failed to initialize the Facebook SDK "));
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2);
}

TEST_F(LoginTest, AFailedGuestLoginIsOnlyLoggedAndTheTitleStays) {
  // Only one login call is set to fail.
  backend->FailNext(1, plat::BackendCall::LoginWithCustomID);
  OpenTitle(0);
  RunFor(2);
  EXPECT_TRUE(Logged("PlayFab Guest Login Failed: "));
  EXPECT_TRUE(OnTitle());
  EXPECT_FALSE(rt.popups().IsAnyVisible());
}

TEST_F(LoginTest, AFailedSocialLoginShowsThePopupWhoseCloseRetriesAsAGuest) {
  social->config().failLogin = true;
  OpenTitle(1);
  RunFor(1);
  ASSERT_TRUE(LoginFailedShown());
  EXPECT_FALSE(Auth().isLoginConnect);
  EXPECT_TRUE(OnTitle());
  ASSERT_TRUE(player.Tap("UI-TitlePopup_LoginFailed/Button_Close"));
  // Read before another frame runs: the tap itself changes 1 to 0. The social login is still set
  // to fail, so reaching the main scene afterwards takes the guest login, which then stores 2.
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 0) << "reset to guest";
  ASSERT_TRUE(RunUntilMainStarted());
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2);
  EXPECT_FALSE(backend->PlayerIdForCustomId(kDeviceId).empty());
}

TEST_F(LoginTest, ACancelledSocialLoginFailsToo) {
  social->config().cancelLogin = true;
  OpenTitle(1);
  RunFor(1);
  EXPECT_TRUE(Logged("User Cancled Login"));
  EXPECT_TRUE(LoginFailedShown());
}

TEST_F(LoginTest, ASocialLoginWithoutInternetStopsAndClearsItsRunningFlag) {
  SetInternet(false);
  OpenTitle(1);
  RunFor(1);
  EXPECT_TRUE(rt.popups().IsVisible("UI-Popup_NeedInternet"));
  EXPECT_FALSE(Auth().isLoginConnect) << "a later guest button must still work";
  SetInternet(true);
  ASSERT_TRUE(player.Tap("UI-Popup_NeedInternet/Button_Close"));
  ASSERT_TRUE(player.Tap("Button_GuestLogin"));
  EXPECT_TRUE(rt.popups().IsVisible("UI-TitlePopup_GuestLogin"));
}

TEST_F(LoginTest, TheGuestButtonStartsAFreshGuestAfterConfirmation) {
  social->config().failLogin = true;
  OpenTitle(1);
  RunFor(1);
  ASSERT_TRUE(player.Tap("UI-TitlePopup_LoginFailed/Button_Close"));
  rt.Step();
  ASSERT_TRUE(player.Tap("Button_GuestLogin"));
  ASSERT_TRUE(player.Tap("UI-TitlePopup_GuestLogin/Button_Confirm"));
  // The default of 1 makes a key that was never written fail the check; 0 has to have been stored.
  EXPECT_EQ(env.prefs->GetInt("GuestConnected", 1), 0);
  EXPECT_TRUE(RunUntilMainStarted());
}

TEST_F(LoginTest, ASocialPlayerLogsInAndGetsThePaddedNameAndAvatar) {
  social->config().displayName = "Bo";
  OpenTitle(1);
  ASSERT_TRUE(RunUntilMainStarted());
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 1);
  EXPECT_FALSE(Auth().isLoginConnect);
  // "Bo", with two letters, gets three trailing spaces and becomes five characters long, while the
  // three letters of "Ann" stay as they are.
  EXPECT_EQ(Auth().FB_Name, "Bo   ");
  EXPECT_EQ(PlayfabFacebookAuth::Padded_Name("Ann"), "Ann");
  // Gives the name and avatar time to reach the back-end's profile before it is read.
  RunFor(1);
  auto profile = backend->PeekProfile(Auth().playfabId);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->displayName, "Bo   ");
  EXPECT_FALSE(profile->avatarUrl.empty());
  for (const auto& line : plat::Log::Lines()) EXPECT_EQ(line.find(social->AccessToken()), std::string::npos) << line;
}

}  // namespace
