#include <gtest/gtest.h>

#include <vector>

#include "platform/popup.h"
#include "services/AdsManager.h"
#include "services/ToolAdsManager.h"
#include "services/ads_fixture.h"

namespace {

class AdsManagerTest : public AdsFixture {};

// Each platform reads its own key; a key of another form turns ads off.
TEST_F(AdsManagerTest, TheWrapperStartsTheServiceWithThePlatformsKey) {
  env.device.platform = "Android";
  InstallAds();
  env.settings.Set("ads_app_key_android", "0badc0de");
  env.settings.Set("ads_app_key_ios", "not a key");
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  EXPECT_EQ(ToolAdsManager::instance->adsManager()->platformAppKey, "0badc0de");
  EXPECT_TRUE(ads->IsInitialized());
  EXPECT_TRUE(ToolAdsManager::instance->IsAdAvaible());
  EXPECT_TRUE(Logged("AdAvailableTrue"));
}

TEST_F(AdsManagerTest, AKeyOfTheWrongFormLeavesAdsOff) {
  InstallAds();
  env.settings.Set("ads_app_key_ios", "7D20F4E6");
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  EXPECT_FALSE(ads->IsInitialized());
  EXPECT_FALSE(ToolAdsManager::instance->IsAdAvaible());
  EXPECT_TRUE(Logged("not 8 lower-case hexadecimal digits"));
}

// The game's step takes the banner down once no popup asks for it.
TEST_F(AdsManagerTest, TheBannerShowsUntilNoPopupWantsIt) {
  InstallAds();
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  auto& popups = plat::Runtime::Current().popups();
  for (const auto& name : popups.VisibleNames()) popups.Hide(name);
  ToolAdsManager::instance->ShowBannerAd(true);
  RunFor(0.1);
  EXPECT_TRUE(ads->IsBannerShown());
  EXPECT_TRUE(ToolAdsManager::instance->isBanner);
  RunFor(4);
  EXPECT_FALSE(ads->IsBannerShown());
  EXPECT_FALSE(ToolAdsManager::instance->isBanner);
}

// Each interstitial callback is called once: loaded (the facade shows it at
// once), shown, then closed with true, or closed with false when it fails.
TEST_F(AdsManagerTest, AnInterstitialCallsEachCallbackOnce) {
  struct Case {
    const char* setting;
    int loaded, shown;
    std::vector<bool> closes;
  };
  const Case cases[] = {{"shown", 1, 1, {true}}, {"fail_load", 0, 0, {false}}, {"fail_show", 1, 0, {false}}};
  InstallAds();
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    ads->config().interstitial = c.setting;
    int loaded = 0, shown = 0;
    std::vector<bool> closes;
    ToolAdsManager::instance->LoadInterstitial([&] { ++loaded; }, [&] { ++shown; },
                                               [&](bool closed) { closes.push_back(closed); });
    RunFor(5);
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(closes, c.closes);
  }
}

}  // namespace
