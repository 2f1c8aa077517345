/*
 * Covers the hair shop: its purchase, the timed build of the sale stand, the train's trip and the
 * equipping of its objects. Remaining times are kept as seconds in the user data, lowered by play
 * and by time spent away, and shown as hours and minutes. The tests write those fields directly
 * and then let simulated time run, so the manager has to follow the saved values rather than a
 * copy of its own.
 */
#include "shop/HairManager.h"

#include <gtest/gtest.h>

#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"
#include "tables/Json_Hair_Object.h"

namespace {

// Minutes are rounded down and seconds are not shown: 3661 is one hour with 61 seconds left, hence
// 1H 1M, and 59.9 still reads 0H 0M.
TEST(HairCooltimeText, ShowsWholeHoursAndTheMinutesLeftOfTheHour) {
  struct Case {
    double s;
    const char* text;
  };
  for (Case c : {Case{36000, "10H 0M"}, Case{3599, "0H 59M"}, Case{3661, "1H 1M"}, Case{59.9, "0H 0M"}})
    EXPECT_EQ(HairManager::CooltimeText(c.s), c.text) << c.s;
}

class HairManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_TRUE(HairManager::instance);
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  // Puts the game in the background for the given time, then steps on until the main scene has
  // started, so start-up code has run by the time a test looks.
  void Restart_After(double seconds) {
    Pause(seconds);
    RunFor(1.0);
    ASSERT_TRUE(RunUntilMainStarted());
  }
};

TEST_F(HairManagerTest, TheShopOpensForFiftyThousandApplesAndTwoHundredHonorOnly) {
  struct Case {
    int apples;
    double honor;
    bool opens;
    const char* says;
  };
  // Two cases miss a single price by a little, which shows that both are required and that a
  // refused purchase costs nothing. The successful one comes last, because the objects it shows
  // are not hidden again between cases.
  const Case cases[] = {{49999, 200, false, "apple"}, {50000, 199.9, false, "honor"}, {50000, 200, true, ""}};
  for (const Case& c : cases) {
    auto* resources = ResourcesManager::instance;
    resources->Value_Apple = c.apples;
    resources->Value_Honor = c.honor;
    User().UserData_Hair_Open = 0;
    HairManager::instance->Buy_Hairshop();
    EXPECT_EQ(int(User().UserData_Hair_Open), c.opens ? 1 : 0) << c.apples << " " << c.honor;
    EXPECT_EQ(int(resources->Value_Apple), c.opens ? 0 : c.apples) << c.apples << " " << c.honor;
    EXPECT_EQ(HairManager::instance->Hairshop_Open->activeSelf(), c.opens);
    EXPECT_EQ(HairManager::instance->Salestand_Buy->activeSelf(), c.opens);
  }
}

TEST_F(HairManagerTest, ASaleStandBuildOfTenHoursIsFinishedSoonAfterElevenHoursAway) {
  HairManager::instance->Cheat_HairOpen();
  User().UserData_Hair_Salestand_Open = 0;
  HairManager::instance->Buy_Salestand_Field();
  RunFor(30);
  // Thirty seconds into 36000 leaves 35970, which is nine hours and 3570 seconds, or 59 whole
  // minutes.
  EXPECT_EQ(HairManager::instance->Text_Salestand_Cooltime->label->text, "9H 59M");
  Restart_After(11 * 3600.0);
  RunFor(0.5);
  EXPECT_EQ(int(User().UserData_Hair_Salestand_Open), 2);
  EXPECT_TRUE(HairManager::instance->Object_SaleStand->activeSelf());
  EXPECT_FALSE(HairManager::instance->Salestand_Cooltime->activeSelf());
}

TEST_F(HairManagerTest, TheBuildCountdownTurnsWithEachMinuteAndShowsAgainWhatElseWroteOverIt) {
  HairManager::instance->Cheat_HairOpen();
  User().UserData_Hair_Salestand_Open = 0;
  HairManager::instance->Buy_Salestand_Field();
  RunFor(30);
  plat::UiLabel& label = *HairManager::instance->Text_Salestand_Cooltime->label;
  EXPECT_EQ(label.text, "9H 59M");
  RunFor(60);
  EXPECT_EQ(label.text, "9H 58M");
  // Blanks the label without touching the countdown. A manager that rewrites the text only when
  // the minute changes would leave it blank until the next minute.
  label.text = "";
  RunFor(0.1);
  EXPECT_EQ(label.text, "9H 58M") << "the text changed elsewhere";
  User().UserData_Hair_Salestand_Cooltime = 125.0;
  RunFor(0.1);
  EXPECT_EQ(label.text, "0H 2M") << "the countdown changed elsewhere";
}

// The remaining tenth lets the normal countdown reach the end and run its completion. A value of 0
// means nothing is running, so it must stay 0; raising it to 0.1 would finish a build or a trip
// that was not under way.
TEST_F(HairManagerTest, TimeAwayComesOffTheBuildAndTheTrainTripNeverBelowATenthOfASecond) {
  struct Case {
    double left, away, expected;
  };
  for (Case c : {Case{1000, 400, 600}, Case{1000, 5000, 0.1}, Case{0, 5000, 0}, Case{21600, 2.6e6, 0.1}}) {
    User().UserData_Hair_Salestand_Cooltime = c.left;
    User().UserData_TrainAdventure_Time = c.left;
    TimeManager::instance->offline_time = c.away;
    HairManager::instance->Check_OfflineTime();
    EXPECT_DOUBLE_EQ(double(User().UserData_Hair_Salestand_Cooltime), c.expected) << c.left << " " << c.away;
    EXPECT_DOUBLE_EQ(double(User().UserData_TrainAdventure_Time), c.expected) << c.left << " " << c.away;
  }
}

// The absence outlasts the 30 second trip, yet the train is still out right after the start. It is
// the running countdown that brings it home and sets the time to zero.
TEST_F(HairManagerTest, ATrainOnItsTripIsAwayAndComesHomeWhenTheTripEnds) {
  User().UserData_TrainAdventure_Time = 30.0;
  Restart_After(400);
  EXPECT_FALSE(HairManager::instance->Object_Hair_Train->activeSelf());
  RunFor(30);
  EXPECT_TRUE(HairManager::instance->Object_Hair_Train->activeSelf());
  EXPECT_DOUBLE_EQ(double(User().UserData_TrainAdventure_Time), 0.0);
}

TEST_F(HairManagerTest, EquippingATrainShowsTheRailAndAMirrorTakesItsLook) {
  auto* objects = Json_Hair_Object::instance;
  ASSERT_FALSE(objects->List_Hair_Train.empty());
  objects->List_Hair_Train.front()->Hair_get = 1;
  EXPECT_FALSE(HairManager::instance->Object_Hair_Rail->activeSelf());
  HairManager::instance->Hair_Object_Equip("Hair_Train", 0);
  EXPECT_TRUE(HairManager::instance->Object_Hair_Rail->activeSelf());
  EXPECT_EQ(int(objects->List_Hair_Train.front()->Hair_set), 1);
  // Index 1 is used below, so the table needs at least two looks.
  ASSERT_GE(objects->List_Hair_Mirror_02.size(), 2u);
  HairManager::instance->Hair_Object_Equip("Hair_Mirror_02", 1);
  EXPECT_EQ(HairManager::instance->List_Hair_Mirror[1]->sprite, HairManager::instance->Sprite_Hair_Mirror[1]);
}

// Five minutes give a speech timer ample time to fire, so a bubble that ignored the chairs would
// show up.
TEST_F(HairManagerTest, WithNoChairCuttingNobodySpeaks) {
  RunFor(300);
  EXPECT_FALSE(HairManager::instance->isSpeech);
}

}  // namespace
