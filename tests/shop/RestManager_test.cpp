/*
 * Covers what the rest room does across its cushions: the countdown text, time spent away, speech
 * bubbles and equipped decor, and also the computer that grants a report. Time away is taken off
 * the saved rows in one pass, while ending a rest is left to the normal steps that follow. The
 * tests therefore call the manager, let a little time run and then look at the cushions.
 */
#include "shop/RestManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/popup.h"
#include "shop/Data_Rest_PC.h"
#include "shop/RestRoomFixture.h"

namespace {

TEST(RestCountdownText, ShowsTheTwoLargestUnitsAndWholeHoursPastADay) {
  struct Case {
    double t;
    const char* text;
  };
  // A second unit of zero is dropped but the space before it stays, as in "1h ". From a day upward
  // hours keep counting and minutes go: 90000 is 25h. Less than a second, or slightly below zero,
  // reads 0s.
  const Case cases[] = {{90, "1m 30s"},  {3600, "1h "}, {59.9, "59s"},   {0.5, "0s"},      {8100, "2h 15m"},
                        {330, "5m 30s"}, {120, "2m "},  {90000, "25h "}, {176400, "49h "}, {-0.2, "0s"}};
  for (const Case& c : cases) EXPECT_EQ(RestManager::CountdownText(c.t), c.text) << c.t;
}

class RestManagerTest : public RestRoomFixture {};

TEST_F(RestManagerTest, TimeAwayComesOffEveryRunningRestAndARestItOverrunsEndsOnTheFirstSteps) {
  Own_Cushion(1);
  Own_Cushion(2);
  struct Case {
    double left, away, expected;
  };
  // An absence equal to the rest is treated like a longer one, and both leave a short remainder
  // that the steps can finish. A row at 0 has no rest running and must not be given one.
  const Case cases[] = {{1000, 400, 600},
                        {1000, 1000, Data_Rest_Cushion::kFinishSoon},
                        {1000, 2.6e6, Data_Rest_Cushion::kFinishSoon},
                        {0, 500, 0}};
  for (const Case& c : cases) {
    Row(0).Cushion_time = c.left;
    TimeManager::instance->offline_time = c.away;
    RestManager::instance->Check_Rest_OfflineTime();
    EXPECT_DOUBLE_EQ(double(Row(0).Cushion_time), c.expected) << c.left << " - " << c.away;
  }
  Row(0).Cushion_time = 0;
  // A month away finishes all three rests within the first steps.
  Hire_Massage(1, 1, 10, 20);
  Cushion(0)->Rest_Staff_Massage(0);
  Cushion(1)->Rest_Staff_Massage(1);
  Cushion(2)->Rest_Staff_Hair(0);
  TimeManager::instance->offline_time = 30 * 86400.0;
  RestManager::instance->Check_Rest_OfflineTime();
  RunFor(0.5);
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(Cushion(n)->isEmpty) << n;
  EXPECT_EQ(int(Massage(0).Staff_Massage_work), 0);
  EXPECT_EQ(int(Massage(1).Staff_Massage_work), 0);
  EXPECT_EQ(int(Hair(0).Staff_Hair_work), 0);
}

// The timer has to stand still in two cases: on a cushion where nobody rests, and while a bubble
// is already showing.
TEST_F(RestManagerTest, TheBadgeCountsDownAndOnlyARestingCushionWithItsBubbleHiddenRunsItsBubbleTimer) {
  Hire_Massage(0, 4, 20, 20);  // 4 h of rest
  Cushion(0)->Rest_Staff_Massage(0);
  RunFor(30);
  EXPECT_EQ(RestManager::instance->speechTime[1], 0.0f) << "nobody rests on cushion 1";
  EXPECT_NEAR(RestManager::instance->speechTime[0], 30, 0.1);
  EXPECT_EQ(Cushion(0)->TimeText->label->text, RestManager::CountdownText(Row(0).Cushion_time));
  bool bubbled = false;
  // At 7 in 100 a minute, the chance of no bubble in 180 minutes is 0.93 to the power 180, about 2
  // in a million. The three hours also fit inside the rest, so the member is still there
  // throughout.
  for (int minute = 0; minute < 180 && !bubbled; ++minute) {
    RunFor(60);
    EXPECT_LT(RestManager::instance->speechTime[0], RestManager::kSpeechCheckSeconds);
    bubbled = Cushion(0)->Speech->activeSelf();
  }
  ASSERT_TRUE(bubbled) << "a 7 in 100 chance a minute shows the bubble within three hours";
  // Can be compared exactly later on, because a stopped timer has nothing added to it.
  const float frozen = RestManager::instance->speechTime[0];
  RunFor(90);
  EXPECT_EQ(RestManager::instance->speechTime[0], frozen) << "a shown bubble stops its timer";
}

TEST_F(RestManagerTest, EquippingDecorSetsItsArtAndASecondCushionLookSetsTheCushion) {
  auto& bookcase = Category(3);
  ASSERT_GE(bookcase.size(), 2u);
  bookcase[1]->Restroom_get = 1;
  RestManager::instance->Restroom_Object_Equip("Restroom_Bookcase", 1);
  EXPECT_EQ(RestManager::instance->Object_Bookcase->sprite, RestManager::instance->Sprite_Bookcase[1]);
  EXPECT_EQ(int(bookcase[1]->Restroom_set), 1);
  EXPECT_EQ(int(bookcase[0]->Restroom_set), 0);
  Category(0)[2]->Restroom_get = 1;
  RestManager::instance->Restroom_Object_Equip("Cushion_01", 2);
  // The chosen look is drawn on the cushion itself, so the cushion has to pick up the change
  // without a restart.
  EXPECT_EQ(Cushion(0)->Cushion->sprite, RestManager::instance->Sprite_Cushion[2]);
}

class RestPCTest : public RestRoomFixture {
 protected:
  void SetUp() override {
    RestRoomFixture::SetUp();
    // Registers the popup with an empty setup, so pressing the computer has something to open.
    rt.popups().Register(Data_Rest_PC::kReportPopup, [](plat::GameObject&) {});
    pc = rt.sceneRoot()->Find("Object_PC");
    ASSERT_TRUE(pc);
  }
  // One opening takes about a second, and hiding the popup lets the next press open it again.
  void Open_Book() {
    pc->onPress();
    pc->onRelease();
    rt.popups().Hide(Data_Rest_PC::kReportPopup);
    RunFor(1);
  }
  plat::GameObject* pc = nullptr;
};

TEST_F(RestPCTest, FiveOpeningsWithinAMinuteGrantTheReportOnceAndAPauseResetsTheWindow) {
  const int before = CountLogged("Get_Report 38");
  for (int i = 0; i < 4; ++i) Open_Book();
  RunFor(60);
  Open_Book();
  EXPECT_EQ(CountLogged("Get_Report 38"), before) << "the window closed after four";
  // The opening just before this was the first in a new window, so the fourth of these six is the
  // fifth in it and grants the report. The remaining two show that it is not granted again.
  for (int i = 0; i < 6; ++i) Open_Book();
  EXPECT_EQ(CountLogged("Get_Report 38"), before + 1);
}

// The computer follows the same rule as the cushions: leaving it does not clear a selection that
// belongs to another object.
TEST_F(RestPCTest, LeavingTheComputerKeepsAnotherObjectsSelection) {
  plat::GameObject* other = rt.CreateObject("Other");
  GameManager::instance->Select_Guest = other;
  pc->onPointerExit();
  EXPECT_EQ(GameManager::instance->Select_Guest, other);
}

}  // namespace
