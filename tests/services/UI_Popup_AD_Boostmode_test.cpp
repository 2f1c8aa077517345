/*
 * Plays the boost offer's popup through its two ways out: cancelling, which hides the offer and
 * starts a cool-down, and the video button, which starts boost mode after a watched video or at
 * once under the booster pack. The fixture boots the game and forces the offer onto the screen, so
 * no test depends on chance. The tests then read the outcome from the GameManager's BoostTime and
 * BoostCoolTime.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/popup.h"
#include "playerdata/Json_Store.h"
#include "services/UI_Popup_AD_Boostmode.h"
#include "services/ads_fixture.h"

namespace {

constexpr const char* kPopup = UI_Popup_AD_Boostmode::kPopup;

class BoostPopupTest : public AdsFixture {
 protected:
  void SetUp() override {
    InstallAds();
    ASSERT_TRUE(BootToMain());
    RunFor(1);
    // The offer, as an invitation shows it one time in twenty.
    GameManager::instance->UI_Boost->SetActive(true);
    GameManager::instance->UI_Boost->scale = {1, 1, 1};
  }
  // The popup has to be up as soon as the tap returns, as no time runs in between.
  bool Open() { return player.Tap("UI_Boost") && Visible(); }
  static bool Visible() {
    for (const auto& name : plat::Runtime::Current().popups().VisibleNames())
      if (name == kPopup) return true;
    return false;
  }
  static GameManager& Game() { return *GameManager::instance; }
};

TEST_F(BoostPopupTest, TheCancelButtonWaitsTwoSecondsThenWithdrawsTheOffer) {
  ASSERT_TRUE(Open());
  RunFor(1);
  EXPECT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Cancle"));
  RunFor(0.1);
  EXPECT_TRUE(Visible());
  EXPECT_LE(Game().BoostCoolTime, 0);

  // With the 1.1 seconds already run this makes 2.6, past the two-second wait.
  RunFor(1.5);
  EXPECT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Cancle"));
  RunFor(0.1);
  EXPECT_FALSE(Visible());
  EXPECT_GT(Game().BoostCoolTime, 179);
  EXPECT_LE(Game().BoostTime, 0);
  EXPECT_FALSE(Game().UI_Boost->activeSelf());

  // Each showing is a fresh copy: its cancel waits again.
  Game().BoostCoolTime = 0;
  Game().UI_Boost->SetActive(true);
  ASSERT_TRUE(Open());
  RunFor(0.1);
  EXPECT_FLOAT_EQ(player.Find(std::string(kPopup) + "/Btn_Cancle")->scale.x, 0);
  RunFor(2.1);
  EXPECT_GT(player.Find(std::string(kPopup) + "/Btn_Cancle")->scale.x, 1);  // back to its own box, not a unit square
}

TEST_F(BoostPopupTest, AWatchedVideoStartsBoostModeAndClosesTheOffer) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_ViewAd"));
  RunFor(1);
  EXPECT_TRUE(ads->IsVideoPlaying());
  EXPECT_LE(Game().BoostTime, 0);
  RunFor(4);
  // Boost mode starts at 300 and runs down while the rest of these four seconds pass, hence the
  // looser bound.
  EXPECT_GT(Game().BoostTime, 290);
  EXPECT_FALSE(Visible());
}

// The offer closed while its video plays is still granted.
TEST_F(BoostPopupTest, TheOfferClosedDuringTheVideoIsStillGranted) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_ViewAd"));
  RunFor(1);
  // One second in, the video is still playing, so its result arrives with the popup already gone.
  plat::Runtime::Current().popups().Hide(kPopup);
  RunFor(4);
  EXPECT_GT(Game().BoostTime, 290);
  EXPECT_FALSE(Visible());
}

TEST_F(BoostPopupTest, WithNoVideoTheOfferStaysOpen) {
  ads->config().videoOutcome = plat::AdVideoOutcome::NoneReady;
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_ViewAd"));
  RunFor(5);
  EXPECT_LE(Game().BoostTime, 0);
  EXPECT_TRUE(Visible());
}

TEST_F(BoostPopupTest, TheBoosterPackStartsBoostModeAtOnce) {
  Json_Store::instance->List_Data_BoosterPack.front()->Shop_Remaintime = 600;
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_ViewAd"));
  // Exactly 300, since no time has run since the tap.
  EXPECT_FLOAT_EQ(Game().BoostTime, 300);
  EXPECT_FALSE(ads->IsVideoPlaying());
}

}  // namespace
