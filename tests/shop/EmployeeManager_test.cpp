#include "shop/EmployeeManager.h"

#include <gtest/gtest.h>

#include <set>

#include "support/GameFixture.h"

namespace {

class EmployeeManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    hire = EmployeeManager::instance;
    ASSERT_TRUE(hire);
  }
  EmployeeManager* hire = nullptr;
};

TEST_F(EmployeeManagerTest, EveryRolledGradeCarriesItsSpeedTipAndHitPointsForBothKinds) {
  struct Values {
    double speed;
    int tip, hp;
  };
  const Values byGrade[] = {{0.1, 10, 20}, {0.1, 7, 30}, {0.15, 10, 18}, {0.08, 15, 20}};
  std::set<int> seen;
  for (int roll = 0; roll < 200; ++roll) {
    hire->Employee_Staff_Hair("Hair", 1, Json_Staff_Hair_Inven::instance->List_Hair_Inven.front());
    const auto& h = *hire->Employee_Data_Hair;
    const Values& v = byGrade[int(h.Staff_Hair_stat)];
    EXPECT_DOUBLE_EQ(double(h.Staff_Hair_speed), v.speed);
    EXPECT_EQ(int(h.Staff_Hair_tip), v.tip);
    EXPECT_EQ(int(h.Staff_Hair_hp), v.hp);
    EXPECT_EQ(int(h.Staff_Hair_material), 1);
    seen.insert(h.Staff_Hair_stat);
    hire->Employee_Staff_Massage("Massage", 1, Json_Staff_Massage_Inven::instance->List_Massage_Inven.front());
    const auto& m = *hire->Employee_Data_Massage;
    const Values& w = byGrade[int(m.Staff_Massage_stat)];
    EXPECT_DOUBLE_EQ(double(m.Staff_Massage_speed), w.speed);
    EXPECT_EQ(int(m.Staff_Massage_tip), w.tip);
    EXPECT_EQ(int(m.Staff_Massage_hp), w.hp);
  }
  EXPECT_EQ(seen.size(), 4u) << "all four grades come up";
}

TEST_F(EmployeeManagerTest, AReRollKeepsThePositionAndWritesNothingUntilAccepted) {
  auto& staff = Json_Staff_Hair::instance->List_Staff_Hair;
  const auto before = staff[2];
  hire->Employee_Staff_Hair("Hair", 2, Json_Staff_Hair_Inven::instance->List_Hair_Inven[1]);
  hire->Repick_Employee();
  EXPECT_EQ(staff[2], before);
  EXPECT_EQ(int(hire->Employee_Data_Hair->Staff_Hair_inven), 2);
  EXPECT_EQ(int(hire->Employee_Data_Hair->index), int(before->index));
  hire->Pick_Employee();
  EXPECT_EQ(int(staff[2]->Staff_Hair_get), 1);
  EXPECT_EQ(int(Json_Staff_Hair_Inven::instance->List_Hair_Inven[1]->Staff_Hair_inven_index), 2);
}

TEST_F(EmployeeManagerTest, ASecondAcceptWritesNothingAndCountsTheHireOnce) {
  struct Case {
    const char* kind;
  };
  for (Case c : {Case{"Massage"}, Case{"Hair"}}) {
    const int count = AchievementCount(EmployeeManager::kAchievementHire);
    if (std::string(c.kind) == "Massage")
      hire->Employee_Staff_Massage(c.kind, 3, Json_Staff_Massage_Inven::instance->List_Massage_Inven[1]);
    else
      hire->Employee_Staff_Hair(c.kind, 3, Json_Staff_Hair_Inven::instance->List_Hair_Inven[1]);
    hire->Pick_Employee();
    const auto kept_massage = Json_Staff_Massage::instance->List_Massage_Staff[3];
    const auto kept_hair = Json_Staff_Hair::instance->List_Staff_Hair[3];
    hire->Pick_Employee();
    EXPECT_EQ(AchievementCount(EmployeeManager::kAchievementHire), count + 1) << c.kind;
    EXPECT_EQ(Json_Staff_Massage::instance->List_Massage_Staff[3], kept_massage) << c.kind;
    EXPECT_EQ(Json_Staff_Hair::instance->List_Staff_Hair[3], kept_hair) << c.kind;
  }
}

}  // namespace
