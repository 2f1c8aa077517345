/*
 * Checks wig crafting: how many kinds may craft at once, what an order costs, what a finished
 * batch yields and how time away shortens it. Orders go through Craft_Wig, progress is kept in the
 * wig rows, and the limit comes from the wig staff member's row, which tests edit directly before
 * ordering.
 */
#include "shop/CraftManager.h"

#include <gtest/gtest.h>

#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "support/GameFixture.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_Staff_Business.h"

namespace {

class CraftManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_GE(Wigs().size(), 4u);
    ASSERT_GT(Json_Staff_Business::instance->List_Business_Staff.size(), size_t(CraftManager::kWigStaffRow));
    // A kind counts against the limit while it has craft time left, so batches from the save are
    // cleared before a test orders its own.
    for (auto& wig : Wigs()) {
      wig->Hair_Wig_Craft_Time = 0.0;
      wig->Hair_Wig_Expected_Value = 0;
    }
    ResourcesManager::instance->Value_Apple = 100000;
    ResourcesManager::instance->Value_Wool = 1000;
  }
  List<Data_Wig>& Wigs() { return Json_Hair_Wig::instance->List_Hair_Wig; }
  Data_Staff_Business& WigStaff() {
    return *Json_Staff_Business::instance->List_Business_Staff[size_t(CraftManager::kWigStaffRow)];
  }
  // Every order costs 100 apples and 10 wool here, whatever the count.
  void Order(int kind, double seconds, int count) {
    CraftManager::instance->Craft_Wig(*Wigs()[size_t(kind)], seconds, count, 100, 10);
  }
};

TEST_F(CraftManagerTest, TheWigStaffMembersLevelSetsHowManyKindsCraftAtOnce) {
  struct Case {
    int get, lv, limit;
  };
  // Not hired (0) and state 1 allow one kind whatever the level. Hired (2) fits 2 + lv / 5 in
  // whole numbers: level 4 gives 2, level 5 gives 3, level 14 gives 2 + 2 = 4. State 3 allows
  // none.
  for (Case c :
       {Case{0, 1, 1}, Case{1, 7, 1}, Case{2, 1, 2}, Case{2, 4, 2}, Case{2, 5, 3}, Case{2, 14, 4}, Case{3, 9, 0}}) {
    WigStaff().Staff_Business_get = c.get;
    WigStaff().Staff_Business_lv = c.lv;
    EXPECT_EQ(CraftManager::Craft_Limit(), c.limit) << c.get << " lv " << c.lv;
  }
}

TEST_F(CraftManagerTest, AnOrderPastTheLimitIsRefusedAndTakesNothing) {
  WigStaff().Staff_Business_get = 0;
  Order(0, 60, 2);
  EXPECT_DOUBLE_EQ(double(Wigs()[0]->Hair_Wig_Craft_Time), 60);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), 100000 - 100);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Wool), 1000 - 10);
  Order(1, 60, 2);
  EXPECT_DOUBLE_EQ(double(Wigs()[1]->Hair_Wig_Craft_Time), 0);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), 100000 - 100);

  WigStaff().Staff_Business_get = 2;
  WigStaff().Staff_Business_lv = 5;
  // No time has passed, so wig 0 is still crafting. Wigs 1 and 2 fill the limit of three, and wig
  // 3 is turned away.
  Order(1, 60, 2);
  Order(2, 60, 2);
  Order(3, 60, 2);
  EXPECT_GT(double(Wigs()[2]->Hair_Wig_Craft_Time), 0);
  EXPECT_DOUBLE_EQ(double(Wigs()[3]->Hair_Wig_Craft_Time), 0) << "a fourth kind at level 5";
}

TEST_F(CraftManagerTest, ADoneBatchGoesIntoStockAndExperienceUpToTheLevelsMaximum) {
  struct Case {
    int exp, count, stockAfter, expAfter;
  };
  // Experience is cut at 50 while stock is not: 40 + 3 = 43, but 49 + 3 = 52 becomes 50 with all 3
  // wigs still delivered.
  for (Case c : {Case{40, 3, 3, 43}, Case{49, 3, 3, 50}}) {
    Data_Wig& wig = *Wigs()[0];
    wig.Hair_Wig_Lv = 1;  // a maximum of 50
    wig.Hair_Wig_Exp = c.exp;
    wig.Hair_Wig_Value = 0;
    Order(0, 10, c.count);
    RunFor(9.9);
    EXPECT_EQ(int(wig.Hair_Wig_Value), 0);
    RunFor(0.2);
    EXPECT_EQ(int(wig.Hair_Wig_Value), c.stockAfter) << c.exp;
    EXPECT_EQ(int(wig.Hair_Wig_Exp), c.expAfter) << c.exp;
    EXPECT_EQ(int(wig.Hair_Wig_Expected_Value), 0);
  }
}

TEST_F(CraftManagerTest, TimeAwayFinishesShortBatchesSoonAndLeavesLongOnesTheDifference) {
  WigStaff().Staff_Business_get = 2;
  // Level 10 allows four kinds, so both orders below are accepted.
  WigStaff().Staff_Business_lv = 10;
  Wigs()[0]->Hair_Wig_Value = 0;
  Order(0, 600, 4);
  Order(1, 7200, 4);
  TimeManager::instance->offline_time = 3600;
  CraftManager::instance->Check_OfflineTime();
  // 600 s less an hour would be negative, so the batch is left a short remainder and finishes
  // through the normal stepping in the run below. The long one keeps 7200 - 3600 = 3600 s.
  EXPECT_DOUBLE_EQ(double(Wigs()[0]->Hair_Wig_Craft_Time), CraftManager::kFinishSoon);
  EXPECT_DOUBLE_EQ(double(Wigs()[1]->Hair_Wig_Craft_Time), 3600);
  RunFor(0.5);
  EXPECT_EQ(int(Wigs()[0]->Hair_Wig_Value), 4);
}

}  // namespace
