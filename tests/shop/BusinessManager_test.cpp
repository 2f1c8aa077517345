/*
 * Drives hired shop staff through simulated time in a booted game and checks their work and rest
 * phases, the chores done in a phase, the level-up timer and the catch-up after time away. Tests
 * write straight into the live staff rows, then let the game step with RunFor and read the same
 * rows back. A row is shared by the manager and the test, so phase times have to be set before the
 * next step runs, and looping tests un-hire a role before they go on to the next.
 */
#include "shop/BusinessManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Trash.h"
#include "shop/StaffTimeManager.h"
#include "support/GameFixture.h"
#include "tables/CalcurationBusinessStaff.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

namespace {

class BusinessTest : public GameFixture {
 protected:
  // The row count is asserted here because Row() dereferences whatever the manager returns for a
  // role.
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_EQ(Json_Staff_Business::instance->List_Business_Staff.size(), 5u);
  }
  Data_Staff_Business& Row(int role) { return *BusinessManager::Row(role); }
  // Both remaining times are left at zero, so the first step after this flips the phase: a call
  // with work = 0 is at work one step later. A test that wants to stay in a phase must set that
  // phase's time itself right after the call. Staff_Business_time, the level-up timer, is not
  // touched and carries over from before.
  void Hire(int role, int lv, int work = 0) {
    Data_Staff_Business& row = Row(role);
    row.Staff_Business_get = BusinessManager::kHired;
    row.Staff_Business_lv = lv;
    row.Staff_Business_work = work;
    row.Staff_Business_work_time = 0.0;
    row.Staff_Business_rest_time = 0.0;
  }
  // The pooled object is filled and placed before it is made active, so no step sees an apple with
  // the value of its previous use.
  Data_Apple* DropApple(int value) {
    plat::GameObject* obj = Pooling_Item::instance->GetPooled_Item_Apple();
    auto* apple = obj->GetComponent<Data_Apple>();
    apple->id = 10100;
    apple->Table_Num = 0;
    apple->room = "Massage";
    apple->value = value;
    obj->SetWorldPosition({0, -1.0f, 0});
    obj->SetActive(true);
    return apple;
  }
};

TEST_F(BusinessTest, EachPhasedRoleWorksAndRestsForItsLevelsTimesAndStartsAgain) {
  struct Case {
    int role;
    double work, rest;
  };
  for (Case c : {Case{BusinessManager::kCounter, 30, 175}, Case{BusinessManager::kService, 40, 350},
                 Case{BusinessManager::kCleaning, 60, 300}}) {
    // Starts in the rest phase with no rest left, which is why 0.05 s is enough to find the role
    // at work. For the counter the checks then fall at 0.05 s (work, 30 s left), 30.05 s (rest,
    // about 175 s left) and 205.05 s (work again).
    Hire(c.role, 1);
    RunFor(0.05);
    EXPECT_EQ(int(Row(c.role).Staff_Business_work), 1) << c.role << ": a phase with nothing left switches at once";
    EXPECT_NEAR(double(Row(c.role).Staff_Business_work_time), c.work, 0.1) << c.role;
    RunFor(c.work);
    EXPECT_EQ(int(Row(c.role).Staff_Business_work), 0) << c.role;
    EXPECT_NEAR(double(Row(c.role).Staff_Business_rest_time), c.rest, 0.2) << c.role;
    RunFor(c.rest);
    EXPECT_EQ(int(Row(c.role).Staff_Business_work), 1) << c.role;
    Row(c.role).Staff_Business_get = 0;
  }
}

// The look flips with each phase, also back to one it showed before.
TEST_F(BusinessTest, EachPhasedStaffMemberShowsTheLookOfItsPhase) {
  auto* business = BusinessManager::instance;
  struct Case {
    int role;
    plat::GameObject* staff;
    double work, rest;
  };
  for (Case c : {Case{BusinessManager::kCounter, business->Business_Staff_Counter, 30, 175},
                 Case{BusinessManager::kService, business->Business_Staff_Service, 40, 350},
                 Case{BusinessManager::kCleaning, business->Business_Staff_Cleaning, 60, 300}}) {
    ASSERT_NE(c.staff, nullptr) << c.role;
    Hire(c.role, 1);
    // The flag reads opposite to its name: "Working" is false during work and true during rest.
    // The checks fall at 1 s, work + 31 s and work + rest + 1 s. For the counter that is 1, 61 and
    // 206 s, with rest running from 30 to 205 s, so the last look is taken one second into the new
    // work phase.
    RunFor(1);
    EXPECT_FALSE(c.staff->GetBool("Working")) << c.role << " at work";
    RunFor(c.work + 30);  // the service staff takes the look once it has walked to the rest room
    EXPECT_TRUE(c.staff->GetBool("Working")) << c.role << " resting";
    RunFor(c.rest - 30);
    EXPECT_FALSE(c.staff->GetBool("Working")) << c.role << " at work again";
    Row(c.role).Staff_Business_get = 0;
  }
}

TEST_F(BusinessTest, ThePromotionStaffBringsAGuestEveryPromotionTime) {
  struct Case {
    int lv;
    int guests;  // in ten minutes
  };
  // Guests are counted by their log line. Level 1 brings one per 120 s, 600 / 120 = 5; level 20
  // one per 44 s, 600 / 44 = 13.6, cut to 13. One guest fewer is accepted, one more is not.
  for (Case c : {Case{1, int(600 / 120)}, Case{20, int(600 / 44)}}) {
    Hire(BusinessManager::kPromote, c.lv);
    const int before = CountLogged("Get_Report 43");
    RunFor(600);
    const int brought = CountLogged("Get_Report 43") - before;
    EXPECT_GE(brought, c.guests - 1) << c.lv;
    EXPECT_LE(brought, c.guests) << c.lv;
    Row(BusinessManager::kPromote).Staff_Business_get = 0;
  }
}

TEST_F(BusinessTest, TheCounterStaffCollectsDroppedApplesOnlyInItsWorkPhase) {
  Hire(BusinessManager::kCounter, 1, 1);
  // Without this the work phase Hire() began would have no time left and would end on the first
  // step. 100 s outlasts the 11 s given for the collecting.
  Row(BusinessManager::kCounter).Staff_Business_work_time = 100.0;
  const int apples = ResourcesManager::instance->Value_Apple;
  DropApple(25);
  RunFor(11);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples + 25);

  Row(BusinessManager::kCounter).Staff_Business_work = 0;
  // The rest must outlast the 30 s wait below, or the staff would be back at work and pick up the
  // second apple.
  Row(BusinessManager::kCounter).Staff_Business_rest_time = 100.0;
  Data_Apple* lying = DropApple(7);
  RunFor(30);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples + 25);
  EXPECT_TRUE(lying->gameObject()->activeSelf());
}

TEST_F(BusinessTest, TheCleaningStaffWalksToTrashAndCleansIt) {
  Hire(BusinessManager::kCleaning, 1, 1);
  Row(BusinessManager::kCleaning).Staff_Business_work_time = 200.0;
  plat::GameObject* trash = Pooling_Item::instance->GetPooled_Item_Trash();
  // Placed relative to the staff member, two units to the side, so the walk fits into the 4 s
  // whatever spot the staff stands on.
  trash->SetWorldPosition(BusinessManager::instance->Business_Staff_Cleaning->WorldPosition() + plat::Vec3{2, 0, 0});
  trash->SetActive(true);
  RunFor(4);
  EXPECT_FALSE(trash->activeSelf());
  // The target still points at the trash after it was cleaned and switched off, so a set
  // Target_Trash does not mean there is work left.
  EXPECT_EQ(BusinessManager::instance->Target_Trash, trash);
}

TEST_F(BusinessTest, TimeAwayShortensRestsNeverBelowATenthAndGrowsLevelUpTimersWhole) {
  struct Case {
    double rest, away, restAfter;
  };
  // Rest left is rest minus away, held at a tenth: 100 - 30 = 70, while 100 - 150 and a whole
  // month both end at 0.1. The expected floor is written double(0.1f) because the float 0.1
  // widened to double differs from the double 0.1 by more than EXPECT_DOUBLE_EQ allows.
  for (Case c : {Case{100, 30, 70}, Case{100, 150, double(0.1f)}, Case{100, 30 * 86400.0, double(0.1f)}}) {
    Hire(BusinessManager::kService, 3);
    Row(BusinessManager::kService).Staff_Business_rest_time = c.rest;
    Row(BusinessManager::kService).Staff_Business_work_time = 0.0;
    Row(BusinessManager::kService).Staff_Business_time = 10.0;
    Hire(BusinessManager::kPromote, 3, 1);
    Row(BusinessManager::kPromote).Staff_Business_work_time = 50.0;
    TimeManager::instance->offline_time = c.away;
    // Called directly with no step in between, so the values can be compared exactly. The level-up
    // timer takes the time away in full, 10 + 30 = 40, with no cap even for a month.
    BusinessManager::instance->Check_OfflineTime();
    EXPECT_DOUBLE_EQ(double(Row(BusinessManager::kService).Staff_Business_rest_time), c.restAfter) << c.away;
    EXPECT_DOUBLE_EQ(double(Row(BusinessManager::kService).Staff_Business_time), 10.0 + c.away) << c.away;
    EXPECT_DOUBLE_EQ(double(Row(BusinessManager::kPromote).Staff_Business_work_time), 50.0) << "work does not advance";
  }
}

TEST_F(BusinessTest, TheLevelUpTimerStopsWithinAStepPastTheLevelUpTime) {
  Hire(BusinessManager::kCounter, 1, 1);
  // A work phase of a million seconds keeps phase changes out of this test.
  Row(BusinessManager::kCounter).Staff_Business_work_time = 1e6;
  const double upgrade = CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(Row(0).index, 1);
  Row(BusinessManager::kCounter).Staff_Business_time = upgrade - 1;
  RunFor(5);
  EXPECT_GT(double(Row(BusinessManager::kCounter).Staff_Business_time), upgrade);
  EXPECT_LT(double(Row(BusinessManager::kCounter).Staff_Business_time), upgrade + 0.1);
}

// A timer at its level-up time stands still, but counts again as soon as the row changes under it.
TEST_F(BusinessTest, AStoppedLevelUpTimerCountsAgainOnceItsRowChanges) {
  Data_Staff_Business& row = Row(BusinessManager::kCounter);
  Hire(BusinessManager::kCounter, 1, 1);
  row.Staff_Business_work_time = 1e6;
  const double upgrade1 = CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(row.index, 1);
  const double upgrade2 = CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(row.index, 2);
  // The gap matters for the level-up case: the timer stands at upgrade1 + 1 and must have room to
  // count another second before it reaches the level 2 time.
  ASSERT_GT(upgrade2, upgrade1 + 10);
  struct Case {
    const char* change;
    int hired_before;
    double time_before;
    std::function<void()> apply;
    double from;  // what the timer reads after the change
  };
  // Each case names a different field that can set a stopped timer going: the level raises the
  // limit, a reset puts the timer below it, and hiring starts a timer that stood at 0 because
  // nobody was employed.
  const Case cases[] = {
      {"levelled up", BusinessManager::kHired, upgrade1 + 1, [&] { row.Staff_Business_lv = 2; }, upgrade1 + 1},
      {"timer reset", BusinessManager::kHired, upgrade1 + 1, [&] { row.Staff_Business_time = 0.0; }, 0},
      {"hired", 0, 0, [&] { row.Staff_Business_get = BusinessManager::kHired; }, 0},
  };
  for (const Case& c : cases) {
    row.Staff_Business_lv = 1;
    row.Staff_Business_time = c.time_before;
    row.Staff_Business_get = c.hired_before;
    // Lets the manager settle on the stopped timer first. The change afterwards is made in the row
    // alone, without telling the manager, so a stop that is remembered has to be dropped when the
    // row differs.
    RunFor(1);
    ASSERT_DOUBLE_EQ(double(row.Staff_Business_time), c.time_before) << c.change << ": stopped before the change";
    c.apply();
    RunFor(1);
    EXPECT_NEAR(double(row.Staff_Business_time), c.from + 1, 0.05) << c.change;
  }
}

TEST_F(BusinessTest, AStaffMemberNotHiredIsNotInTheShop) {
  // All four roles are cleared because the returning player's save decides who is hired at boot.
  for (int role :
       {BusinessManager::kCounter, BusinessManager::kPromote, BusinessManager::kService, BusinessManager::kCleaning})
    Row(role).Staff_Business_get = 0;
  RunFor(0.1);
  EXPECT_FALSE(BusinessManager::instance->Business_Staff_Counter->activeSelf());
  Hire(BusinessManager::kCounter, 1, 1);
  RunFor(0.1);
  EXPECT_TRUE(BusinessManager::instance->Business_Staff_Counter->activeSelf());
}

}  // namespace
