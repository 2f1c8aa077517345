/*
 * Opens the game's menu and checks where its entries lead, what the ranking sends, and when the
 * banner ad and the quest points show. Popups that an entry needs but the scene lacks are supplied
 * by the fixture's Stand_In, so a test can see them open. The ranking needs a social login first;
 * its submission, its delay and the click sounds all run on the game clock, so the tests advance
 * it between steps.
 */
#include "core/UI_Popup_Menu.h"

#include <gtest/gtest.h>

#include "CorePopupFixture.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "services/ToolAdsManager.h"

namespace {

class MenuTest : public CorePopupFixture {
 protected:
  UI_Popup_Menu* Open_Menu() {
    RunFor(1);  // earlier clicks have died away
    return Open<UI_Popup_Menu>(UI_Popup_Menu::kPopup);
  }
  int Effects_Playing() {
    int n = 0;
    for (auto* s : SoundManager::instance->Effects) n += s->isPlaying();
    return n;
  }
  // Asks the backend for the statistic as a client would. The answer is written into a local
  // variable, so the clock has to run before the return. -1 means that the statistic is absent or
  // the request failed, which keeps both apart from an honor of 0.
  int Submitted_Honor() {
    int value = -1;
    backend->GetPlayerStatistics(
        {UI_Popup_Menu::kStatistic},
        [&](const std::map<std::string, int>& stats) {
          if (auto it = stats.find(UI_Popup_Menu::kStatistic); it != stats.end()) value = it->second;
        },
        [](const plat::BackendError&) {});
    RunFor(0.5);
    return value;
  }
  void Log_In_Socially() {
    social->LogInWithReadPermissions({"public_profile"}, [](const plat::SocialLoginResult&) {});
    RunFor(0.5);
    ASSERT_TRUE(social->IsLoggedIn());
  }
};

TEST_F(MenuTest, EachEntryOpensItsPopupAndClosesTheMenuOrLeavesItOpenWhenThePopupIsMissing) {
  struct Case {
    const char* target;
    void (UI_Popup_Menu::*entry)();
    bool clicks;
  };
  for (Case c : {Case{"UI-Popup_Dictionary", &UI_Popup_Menu::UI_Popup_Dictionary, true},
                 Case{"UI-Popup_Quest", &UI_Popup_Menu::UI_Popup_Quest, false},
                 Case{"UI-Popup_Attendance", &UI_Popup_Menu::UI_Popup_Attend, true}}) {
    UI_Popup_Menu* menu = Open_Menu();
    ASSERT_NE(menu, nullptr);
    if (!popups().Has(c.target)) {
      (menu->*c.entry)();
      EXPECT_TRUE(popups().IsVisible(UI_Popup_Menu::kPopup)) << c.target;
      Stand_In(c.target);
      // Lets a click from the first try die away, or it would be counted with the next one.
      RunFor(1);
    }
    (menu->*c.entry)();
    EXPECT_EQ(Effects_Playing(), c.clicks ? 1 : 0) << c.target;
    EXPECT_TRUE(popups().IsVisible(c.target)) << c.target;
    EXPECT_FALSE(popups().IsVisible(UI_Popup_Menu::kPopup)) << c.target;
    popups().Hide(c.target);
    RunFor(0.1);
  }
}

TEST_F(MenuTest, WithoutASocialLoginTheRankingAsksForOneAndSendsNothing) {
  Stand_In("UI-Popup_FB_LoginByRank");
  UI_Popup_Menu* menu = Open_Menu();
  ASSERT_NE(menu, nullptr);
  menu->UI_Rank();
  RunFor(1);
  EXPECT_TRUE(popups().IsVisible("UI-Popup_FB_LoginByRank"));
  EXPECT_FALSE(popups().IsVisible(UI_Popup_Menu::kPopup));
  EXPECT_EQ(backend->CallCount(plat::BackendCall::UpdatePlayerStatistics), 0);
}

TEST_F(MenuTest, TheRankingSendsTheHonorCutTowardZeroThenOpensAfterHalfASecond) {
  Log_In_Socially();
  Stand_In("UI-Popup_Rank");
  // 99.9 tells cutting from rounding: cut toward zero it is sent as 99, rounded it would be 100.
  Json_UserData::instance->UserData->UserData_Honor = 99.9;
  UI_Popup_Menu* menu = Open_Menu();
  ASSERT_NE(menu, nullptr);
  menu->UI_Rank();
  ASSERT_TRUE(RunUntil([] { return plat::Log::Contains("Successfully submitted high score"); }, 2));
  EXPECT_FALSE(popups().IsVisible("UI-Popup_Rank"));
  // Just over the half second counted from the success line. The check before it shows that the
  // ranking does not open at once.
  RunFor(0.55);
  EXPECT_TRUE(popups().IsVisible("UI-Popup_Rank"));
  EXPECT_FALSE(popups().IsVisible(UI_Popup_Menu::kPopup));
  EXPECT_EQ(Submitted_Honor(), 99);
}

TEST_F(MenuTest, AFailedSubmissionIsLoggedAndTheMenuStays) {
  Log_In_Socially();
  Stand_In("UI-Popup_Rank");
  // Fails just the next statistics update, so the login made above is unaffected.
  backend->FailNext(1, plat::BackendCall::UpdatePlayerStatistics);
  UI_Popup_Menu* menu = Open_Menu();
  ASSERT_NE(menu, nullptr);
  menu->UI_Rank();
  RunFor(2);
  EXPECT_TRUE(Logged("Something went wrong with your API call."));
  EXPECT_TRUE(popups().IsVisible(UI_Popup_Menu::kPopup));
  EXPECT_FALSE(popups().IsVisible("UI-Popup_Rank"));
}

TEST_F(MenuTest, TheBannerAdShowsWhileTheMenuIsOpen) {
  ASSERT_NE(Open_Menu(), nullptr);
  EXPECT_TRUE(ToolAdsManager::instance->isBanner);
  ASSERT_TRUE(player.Tap(std::string(UI_Popup_Menu::kPopup) + "/Btn_Close"));
  RunFor(0.1);
  EXPECT_FALSE(popups().IsVisible(UI_Popup_Menu::kPopup));
  EXPECT_FALSE(ToolAdsManager::instance->isBanner);
}

TEST_F(MenuTest, AReachedUnclaimedDailyQuestLightsItsPointWhileTheMenuIsOpen) {
  UI_Popup_Menu* menu = Open_Menu();
  ASSERT_NE(menu, nullptr);
  RunFor(0.1);
  EXPECT_FALSE(menu->Daily_Quest_Point->activeSelf());
  auto* daily = Json_Daily_Quest::instance;
  ASSERT_FALSE(daily->List_Daily_Quest.empty());
  auto& row = *daily->List_Daily_Quest.front();
  // Accepted, not yet claimed, and counted up to its maximum: together these make the quest ready
  // to collect. Check_Complete has to run after the fields are set, and the point follows within
  // the next frames.
  row.Daily_Quest_Accept = 1;
  row.Daily_Quest_Complete = 0;
  row.Daily_Quest_Count = int(row.Daily_Quest_Max_Count);
  daily->Check_Complete();
  RunFor(0.1);
  EXPECT_TRUE(menu->Daily_Quest_Point->activeSelf());
  EXPECT_FALSE(menu->Achievement_Quest_Point->activeSelf());
}

}  // namespace
