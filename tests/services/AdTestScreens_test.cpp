// The developer's ad panel and the placeholder ad popup, against the ad stand-in.
#include <gtest/gtest.h>

#include "platform/popup.h"
#include "services/AdsManager.h"
#include "services/ToolAdsManager.h"
#include "services/UI_TempAD.h"
#include "services/ads_fixture.h"

namespace {

class AdTestScreensTest : public AdsFixture {
 protected:
  void SetUp() override {
    InstallAds();
    ASSERT_TRUE(BootToMain());
    RunFor(2);
    plat::GameObject* panel = rt.sceneRoot()->Find("Canvas_CallAds");
    ASSERT_TRUE(panel) << "the panel lives in the main scene";
    EXPECT_FALSE(panel->activeSelf()) << "switched off until a developer turns it on";
    panel->SetActive(true);
    RunFor(0.1);
  }
};

TEST_F(AdTestScreensTest, EachButtonReachesTheFacadeAndLogsItsResult) {
  // Set before the tap, with values unlikely to be defaults, so the logged line must come from
  // this video.
  ads->config().rewardName = "Coins";
  ads->config().rewardAmount = 7;
  ASSERT_TRUE(player.Tap("Canvas_CallAds/video"));
  // One second more than the configured length, so the test still holds if that length changes.
  RunFor(ads->config().videoSeconds + 1);
  EXPECT_TRUE(Logged(" Reward: Coins Amount: 7")) << "the video's result is written out";

  ASSERT_TRUE(player.Tap("Canvas_CallAds/interstitial"));
  RunFor(5);
  EXPECT_TRUE(Logged("Interstitial completed: True"));

  ASSERT_TRUE(player.Tap("Canvas_CallAds/banner"));
  RunFor(0.2);
  EXPECT_TRUE(ads->IsBannerShown());
  // The same button switches the banner both ways, depending on whether it is shown.
  ASSERT_TRUE(player.Tap("Canvas_CallAds/banner"));
  RunFor(0.2);
  EXPECT_FALSE(ads->IsBannerShown()) << "a second tap takes the banner down";
}

TEST_F(AdTestScreensTest, TheOfferwallsCreditsAreWrittenOut) {
  ToolAdsManager::instance->adsManager()->ShowOfferwall();
  RunFor(10);
  EXPECT_TRUE(Logged("Offerwall amount: 250 True")) << "the stand-in credits 250 at each visit";
}

TEST_F(AdTestScreensTest, ThePlaceholderAdGoesAfterHalfAMinute) {
  auto& popups = rt.popups();
  ASSERT_TRUE(popups.Show(UI_TempAD::kPopup));
  // Looks one second before the limit and then one second after it, so both too early and too late
  // a close are caught.
  RunFor(UI_TempAD::kShownSeconds - 1);
  EXPECT_TRUE(popups.Visible(UI_TempAD::kPopup));
  RunFor(2);
  EXPECT_FALSE(popups.Visible(UI_TempAD::kPopup));
}

}  // namespace
