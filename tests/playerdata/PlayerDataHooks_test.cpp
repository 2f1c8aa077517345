// The player's tables reach the game only through the hooks its managers
// register: a booted game has them all, and a manager that goes takes its
// hook with it, so a table never calls into a destroyed manager.
#include <gtest/gtest.h>

#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/PlayerDataHooks.h"
#include "shop/ReportManager.h"
#include "support/GameFixture.h"

namespace {

// The two kinds whose meeting together earns report 25.
constexpr size_t kPairFirst = 14, kPairSecond = 15;
constexpr size_t kPairReport = 25;

class PlayerDataHooksTest : public GameFixture {
 protected:
  void MeetThePair() {
    auto& kinds = Json_Guest::instance->List_Guest_Normal;
    ASSERT_GT(kinds.size(), kPairSecond);
    Json_Guest::instance->Get_Guest(kinds[kPairFirst]->index);
    Json_Guest::instance->Get_Guest(kinds[kPairSecond]->index);
  }
  static int PairReportCount() { return int(Json_Report::instance->List_Report[kPairReport]->Report_Check_num); }
};

TEST_F(PlayerDataHooksTest, TheMainSceneHasTheHooksOfTheManagersItHolds) {
  ASSERT_TRUE(BootToMain());
  const auto& hooks = PlayerDataHooks::Get();
  EXPECT_TRUE(hooks.checkInternet);
  ASSERT_TRUE(hooks.loginTime);
  EXPECT_TRUE(hooks.loginTime().IsSet()) << "the login has answered by the main scene";
  EXPECT_TRUE(hooks.languageChanged);
  EXPECT_TRUE(hooks.reportMet);
  EXPECT_FALSE(hooks.playerDataLoaded) << "the loading scene went with its scene, and its hook with it";
}

TEST_F(PlayerDataHooksTest, MeetingThePairCountsItsReportThroughTheReportManager) {
  ASSERT_TRUE(BootToMain());
  ASSERT_NE(ReportManager::instance, nullptr);
  const int before = PairReportCount();
  MeetThePair();
  EXPECT_TRUE(Logged("Get_Report " + std::to_string(kPairReport)));
  EXPECT_GT(PairReportCount(), before);
}

TEST_F(PlayerDataHooksTest, AReportManagerThatGoesTakesItsHookWithIt) {
  ASSERT_TRUE(BootToMain());
  ASSERT_NE(ReportManager::instance, nullptr);
  rt.Destroy(ReportManager::instance->gameObject());
  RunFor(0.1);
  ASSERT_EQ(ReportManager::instance, nullptr);
  EXPECT_FALSE(PlayerDataHooks::Get().reportMet);
  const int before = PairReportCount();
  MeetThePair();
  EXPECT_EQ(PairReportCount(), before) << "no report manager, no report counted";
}

}  // namespace
