// Starting over from the title: only the player's own choice on the title's
// guest-login confirmation resets a played shop; lost device preferences keep it.
#include <gtest/gtest.h>

#include "platform/popup.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"

namespace {

constexpr int kPlayedApples = 77777;
constexpr int kShippedApples = 1000;  // the shipped user record's
constexpr const char* kConfirm = "UI-TitlePopup_GuestLogin";

struct Road {
  const char* name;
  bool chooseToStartOver;  // false: the device's preferences are lost instead
  int apples;              // in the shop and on the back-end after the boot
  bool tutorialAgain;
};

class StartOverTest : public GameFixture, public ::testing::WithParamInterface<Road> {
 protected:
  // Offline the title stays after its guest login fails, and its guest button can be tapped.
  void StartOverOnTheTitle() {
    SetInternet(false);
    rt.LoadScene(0);
    rt.Step();
    RunFor(2);
    ASSERT_EQ(rt.activeScene(), "Title");
    SetInternet(true);
    ASSERT_TRUE(player.Tap("Button_GuestLogin"));
    RunFor(0.2);
    ASSERT_TRUE(rt.popups().IsVisible(kConfirm));
    ASSERT_TRUE(player.Tap(std::string(kConfirm) + "/Button_Confirm"));
  }
};

TEST_P(StartOverTest, OnlyTheChoiceOnTheTitleResetsEveryTable) {
  const Road& road = GetParam();
  ASSERT_TRUE(BootReturningPlayer());
  Json_UserData::instance->UserData->UserData_Apple = kPlayedApples;
  Json_UserData::instance->Save_Json_UserData();
  RunFor(1);
  ASSERT_EQ(SavedApples(), kPlayedApples);

  if (road.chooseToStartOver) {
    StartOverOnTheTitle();
  } else {
    env.prefs->DeleteAll();
    rt.LoadScene(0);
  }
  ASSERT_TRUE(RunUntilMainStarted(15));
  RunFor(1);
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Apple), road.apples);
  EXPECT_EQ(SavedApples(), road.apples) << "the back-end holds what the shop shows";
  EXPECT_EQ(!Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Complete), road.tutorialAgain);
  EXPECT_EQ(env.prefs->GetInt("GuestConnected"), 1);
  EXPECT_EQ(Logged("every table is reset"), road.chooseToStartOver);
  EXPECT_EQ(Logged("The device's flags say new guest"), !road.chooseToStartOver);
}

INSTANTIATE_TEST_SUITE_P(Roads, StartOverTest,
                         ::testing::Values(Road{"StartOverChosenOnTheTitle", true, kShippedApples, true},
                                           Road{"PreferencesLost", false, kPlayedApples, false}),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
