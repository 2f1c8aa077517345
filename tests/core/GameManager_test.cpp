/*
 * Checks how the game picks its starting point from the tutorial flags, and what the running main
 * scene does over time: periodic timers, pauses, the back key, the notice about missing internet,
 * and the boost countdown. The flag table is tested without a scene. The other tests boot a whole
 * game through the fixture, move simulated time forward, and read the result from popups, fields
 * and the log. Since the log gathers lines from boot as well, tests clear it before the action
 * whose lines they look for.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "guests/Pooling_Guest.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "playerdata/Json_TextData.h"
#include "services/ToolAdsManager.h"
#include "support/GameFixture.h"

namespace {

TEST(GameManagerStart, TheFirstMatchingRowOfTheResumeTableDecides) {
  struct Case {
    TutorialFlags flags;  // Complete, Facility, Working, Promote, Rest_Instant, Rest
    StartAction expected;
  };
  // Values other than 0 and 1 matter too. A 2 in Promote or Rest can end in Nothing, while a 2 in
  // Complete, Facility or Working lands in FinishTutorial. The row with Promote at 7 still gives
  // Tutorial_100, because Facility and Working are both 0 and that match comes first.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0}, StartAction::NormalStart},    {{1, 1, 1, 1, 1, 1}, StartAction::NormalStart},
      {{0, 0, 0, 0, 0, 0}, StartAction::Tutorial_100},   {{0, 0, 0, 7, 1, 1}, StartAction::Tutorial_100},
      {{0, 1, 0, 0, 0, 0}, StartAction::Tutorial_110},   {{0, 1, 0, 1, 0, 0}, StartAction::Tutorial_Guest},
      {{0, 1, 0, 2, 0, 0}, StartAction::Nothing},        {{0, 0, 1, 0, 0, 0}, StartAction::Tutorial_160},
      {{0, 1, 1, 1, 0, 1}, StartAction::Tutorial_170},   {{0, 1, 1, 1, 0, 2}, StartAction::Nothing},
      {{0, 0, 1, 0, 1, 0}, StartAction::FinishTutorial},  // outside the table
      {{0, 2, 0, 0, 0, 0}, StartAction::FinishTutorial}, {{0, 1, 2, 0, 0, 0}, StartAction::FinishTutorial},
      {{2, 1, 1, 1, 1, 1}, StartAction::FinishTutorial},
  };
  for (const auto& c : cases) {
    const auto& f = c.flags;
    EXPECT_EQ(GameManager::Decide_Start(f), c.expected)
        << f.Tutorial_Complete << f.Tutorial_Facility << f.Tutorial_Working << f.Tutorial_Promote
        << f.Tutorial_Rest_Instant << f.Tutorial_Rest;
  }
}

class GameManagerTest : public GameFixture {
 protected:
  int ActiveGuests() const {
    int n = 0;
    // Guests come from a pool, so the list also holds inactive ones; each active one adds 1.
    for (auto* g : Pooling_Guest::instance->List_Guest) n += g->activeSelf();
    return n;
  }
  plat::PopupManager& popups() { return rt.popups(); }
};

TEST_F(GameManagerTest, AFreshGuestResumesTheTutorialAndTheStepKeepsStill) {
  ASSERT_TRUE(BootIntoTutorial());
  auto* gm = GameManager::instance;
  EXPECT_FALSE(gm->isGameInitialize);
  EXPECT_TRUE(Logged("Show_Tutorial 100"));
  EXPECT_TRUE(gm->Tutorial_Canvas->activeSelf());
  plat::Log::Clear();
  // One second more than the 300 s save period, so a periodic save would have shown up in the log
  // by now.
  RunFor(301);
  player.PressBack();
  RunFor(0.5);
  EXPECT_FALSE(Logged("Game Data Save !!")) << "no periodic save and no back key during the tutorial";
  EXPECT_EQ(ActiveGuests(), 0);
  EXPECT_FALSE(popups().IsVisible("UI-Popup_GameExit"));
}

TEST_F(GameManagerTest, AReturningPlayerStartsNormallyWithAFirstGuestAndTheFadeGone) {
  ASSERT_TRUE(BootReturningPlayer());
  auto* gm = GameManager::instance;
  EXPECT_TRUE(gm->isGameInitialize);
  EXPECT_TRUE(popups().backButtonEnabled());
  EXPECT_FALSE(gm->fade->activeSelf());
  EXPECT_EQ(ActiveGuests(), 1);
  EXPECT_TRUE(Logged("Custom Guest = -1"));
}

TEST_F(GameManagerTest, TheStepsTimersFireOnTheirOwnPeriods) {
  ASSERT_TRUE(BootReturningPlayer());
  ToolAdsManager::instance->isBanner = true;
  // The counts are taken after boot, which may already have asked for the time and invited a
  // guest; the checks below look at the difference.
  int timeCalls = backend->CallCount(plat::BackendCall::GetTime);
  int guests = ActiveGuests();
  plat::Log::Clear();

  // The waits add up to 2.9, 3.1, 59.9, 60.1, 299.6 and 300.2 s, one pair around each deadline of
  // 3, 60 and 300 s. Changing one wait shifts all later ones, so the total has to be kept in step.
  RunFor(2.9);
  EXPECT_TRUE(ToolAdsManager::instance->isBanner);
  RunFor(0.2);
  EXPECT_FALSE(ToolAdsManager::instance->isBanner) << "the banner goes within 3 s when no popup is up";

  RunFor(56.8);
  EXPECT_EQ(backend->CallCount(plat::BackendCall::GetTime), timeCalls);
  EXPECT_EQ(ActiveGuests(), guests);
  RunFor(0.2);
  EXPECT_EQ(backend->CallCount(plat::BackendCall::GetTime), timeCalls + 1) << "the 60 s server time";
  EXPECT_EQ(ActiveGuests(), guests + 1) << "the 60 s invitation";

  RunFor(239.5);
  EXPECT_FALSE(Logged("Game Data Save !!"));
  RunFor(0.6);
  EXPECT_EQ(CountLogged("Game Data Save !!"), 1) << "the 300 s save-all";
}

TEST_F(GameManagerTest, ABannerShownUnderAPopupStays) {
  ASSERT_TRUE(BootReturningPlayer());
  ToolAdsManager::instance->isBanner = true;
  popups().Show("UI-Popup_NeedInternet");
  // Six seconds cover two of the 3 s banner checks, so the popup has to hold off both.
  RunFor(6);
  EXPECT_TRUE(ToolAdsManager::instance->isBanner);
}

TEST_F(GameManagerTest, ThePauseLengthDecidesBetweenCarryingOnAndRestarting) {
  struct Case {
    double seconds;
    bool restarts;
  };
  // 299 and 300 s are the two sides of the limit: a pause of exactly 300 s already restarts.
  for (Case c : {Case{299, false}, Case{300, true}}) {
    plat::Log::Clear();
    ASSERT_TRUE(BootReturningPlayer()) << c.seconds;
    Pause(c.seconds);
    EXPECT_TRUE(Logged("pause true"));
    EXPECT_TRUE(Logged("Game Data Save !!")) << "a pause saves everything";
    EXPECT_TRUE(Logged(c.restarts ? "Pause Over" : "Pause End")) << c.seconds;
    // Boot can log a scene change of its own, so the log is emptied before looking for the return
    // to the title.
    plat::Log::Clear();
    RunFor(1.0);
    EXPECT_EQ(Logged("Scene loaded: Title"), c.restarts) << c.seconds;
    if (c.restarts) {
      EXPECT_TRUE(RunUntilMainStarted()) << "a full login and load follow";
    }
  }
}

TEST_F(GameManagerTest, TheBackKeySavesAndAsksOnlyWhenNoPopupIsOpen) {
  ASSERT_TRUE(BootReturningPlayer());
  plat::Log::Clear();
  popups().Show("UI-Popup_NeedInternet");
  player.PressBack();
  RunFor(0.5);
  EXPECT_TRUE(Logged("Game Data Save !!"));
  EXPECT_FALSE(popups().IsVisible("UI-Popup_GameExit"));

  ASSERT_TRUE(player.Tap("UI-Popup_NeedInternet/Button_Close"));
  // Without this the save logged by the first key press would satisfy the check after the second
  // one.
  plat::Log::Clear();
  player.PressBack();
  RunFor(0.5);
  EXPECT_TRUE(Logged("Game Data Save !!"));
  ASSERT_TRUE(popups().IsVisible("UI-Popup_GameExit"));

  ASSERT_TRUE(player.Tap("UI-Popup_GameExit/Button_Cancle"));
  RunFor(0.1);
  EXPECT_FALSE(popups().IsAnyVisible());
  // Cancelling must close the question without leaving the game; the same question is then opened
  // again to try the exit button.
  EXPECT_FALSE(rt.quitRequested());
  player.PressBack();
  RunFor(0.5);
  ASSERT_TRUE(player.Tap("UI-Popup_GameExit/Button_Exit"));
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(GameManagerTest, WithoutInternetTheNoticeWaitsForOtherPopupsAndComesBack) {
  ASSERT_TRUE(BootReturningPlayer());
  popups().Show("UI-Popup_GameExit");
  SetInternet(false);
  // A full second offline with the exit question open shows that the notice is held back and not
  // just late.
  RunFor(1);
  EXPECT_FALSE(popups().IsVisible("UI-Popup_NeedInternet"));
  ASSERT_TRUE(player.Tap("UI-Popup_GameExit/Button_Cancle"));
  RunFor(0.1);
  EXPECT_TRUE(popups().IsVisible("UI-Popup_NeedInternet"));
  ASSERT_TRUE(player.Tap("UI-Popup_NeedInternet/Button_Close"));
  RunFor(0.1);
  EXPECT_TRUE(popups().IsVisible("UI-Popup_NeedInternet")) << "shown again while the internet is missing";
  SetInternet(true);
  ASSERT_TRUE(player.Tap("UI-Popup_NeedInternet/Button_Close"));
  RunFor(1);
  EXPECT_FALSE(popups().IsAnyVisible());
}

TEST_F(GameManagerTest, BoostModeCountsDownOnTheBarAndEndsInItsCoolDown) {
  ASSERT_TRUE(BootReturningPlayer());
  auto* gm = GameManager::instance;
  gm->UI_Boost->SetActive(true);
  gm->BoostTime = 300;
  RunFor(0.1);
  EXPECT_FLOAT_EQ(gm->BoostTime_Fill->image->fillAmount, 1.0f) << "full until the last minute";
  // One step is added because the countdown runs before the label is written: after the single
  // step below, 30.5 s are left. The label drops the fraction and shows 30 s, and the bar stands
  // at 30.5 / 60, about 0.508.
  gm->BoostTime = 30.5f + float(plat::Runtime::kFixedStep);
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_EQ(gm->UI_BoostTime->label->text, "0m 30s");
  EXPECT_NEAR(gm->BoostTime_Fill->image->fillAmount, 30.5f / 60, 1e-3);
  RunFor(31);
  EXPECT_EQ(gm->BoostTime, 0);
  EXPECT_FALSE(gm->UI_Boost->activeSelf());
  // The boost ends 30.5 s into the 31 s, so the cool-down of 180 has already run for 0.5 s and
  // stands near 179.5.
  EXPECT_NEAR(gm->BoostCoolTime, 180 - (31 - 30.5), 0.1);
}

TEST_F(GameManagerTest, TheBoostLabelFollowsTheLanguageAndReturnsToTheOfferAfterABoost) {
  ASSERT_TRUE(BootReturningPlayer());
  auto* gm = GameManager::instance;
  auto& texts = *Json_TextData::instance;
  texts.Trans_Location(0);
  const std::string korean = texts.GetTextData("AD_Apple_Button");
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_EQ(gm->UI_BoostTime->label->text, korean);

  texts.Trans_Location(1);
  const std::string english = texts.GetTextData("AD_Apple_Button");
  // If both languages had the same text, the check after the switch would pass without the label
  // being rewritten.
  ASSERT_NE(english, korean);
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_EQ(gm->UI_BoostTime->label->text, english) << "a language change reaches the label on the next step";

  gm->UI_Boost->SetActive(true);
  gm->BoostTime = 62.5f + float(plat::Runtime::kFixedStep);
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_EQ(gm->UI_BoostTime->label->text, "1m 2s");
  // The next step takes the time from 62.5 to about 62.48 s, which still reads 1m 2s. A label that
  // was rewritten just when the second changes would keep the scribble.
  gm->UI_BoostTime->label->text = "scribbled";
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_EQ(gm->UI_BoostTime->label->text, "1m 2s") << "the same second is written again over another text";
  // 64 s outlast the 62.5 s or so that remain, so the boost is over and the label offers it again,
  // in the language chosen last.
  RunFor(64);
  EXPECT_EQ(gm->UI_BoostTime->label->text, english);
}

}  // namespace
