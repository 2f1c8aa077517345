/*
 * Covers hiring: rolling a candidate, rolling again and accepting. A roll leaves its result on the
 * manager as a pending record for one position, and the staff tables change only when that record
 * is accepted. The tests therefore compare table entries before and after each step, for hair and
 * massage staff alike where both matter.
 */
#include "shop/EmployeeManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/GameFixture.h"

namespace {

class EmployeeManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    hire = EmployeeManager::instance;
    ASSERT_TRUE(hire);
  }
  // Set again in SetUp for each test, and owned by the game rather than by the fixture.
  EmployeeManager* hire = nullptr;
};

// A candidate is a fresh record: its position's index and field texts, level 1,
// hired, honor 3, nothing worked yet, and the speed, tip and hit points of the
// grade it rolled (grade 0: 0.1, 10, 20; 1: 0.1, 7, 30; 2: 0.15, 10, 18; 3: 0.08, 15, 20).
TEST_F(EmployeeManagerTest, EveryRolledGradeCarriesItsSpeedTipAndHitPointsForBothKinds) {
  struct Grade {
    double speed;
    int tip, hp;
  };
  // The expected values are keyed by the grade that was rolled, because the roll itself is random
  // and a test cannot ask for a certain one.
  const std::map<int, Grade> grades = {{0, {0.1, 10, 20}}, {1, {0.1, 7, 30}}, {2, {0.15, 10, 18}}, {3, {0.08, 15, 20}}};
  constexpr int kPosition = 2;
  // References into the live tables are fine here because no candidate is accepted in this test,
  // so the entries at this position are not replaced.
  const auto& massageSlot = *Json_Staff_Massage::instance->List_Massage_Staff[kPosition];
  const auto& hairSlot = *Json_Staff_Hair::instance->List_Staff_Hair[kPosition];
  std::set<int> seen;
  // One roll shows one grade, so the loop repeats until a missing grade would be very unlikely.
  // The set of grades seen is checked at the end, which stops the test from passing on a single
  // grade.
  for (int roll = 0; roll < 200; ++roll) {
    hire->Employee_Staff_Hair("Hair", kPosition, Json_Staff_Hair_Inven::instance->List_Hair_Inven.front());
    ASSERT_TRUE(hire->Employee_Data_Hair);
    const auto& h = *hire->Employee_Data_Hair;
    // An unknown grade has to stop the test here, with its number in the message, because at()
    // would otherwise throw on the next line.
    ASSERT_TRUE(grades.count(int(h.Staff_Hair_stat))) << int(h.Staff_Hair_stat);
    const Grade& v = grades.at(int(h.Staff_Hair_stat));
    EXPECT_DOUBLE_EQ(double(h.Staff_Hair_speed), v.speed);
    EXPECT_EQ(int(h.Staff_Hair_tip), v.tip);
    EXPECT_EQ(int(h.Staff_Hair_hp), v.hp);
    EXPECT_EQ(int(h.Staff_Hair_material), 1);
    EXPECT_EQ(int(h.index), int(hairSlot.index));
    EXPECT_EQ(int(h.Staff_Hair_inven), kPosition);
    EXPECT_EQ(int(h.Staff_Hair_lv), 1);
    EXPECT_EQ(int(h.Staff_Hair_get), 1);
    EXPECT_EQ(int(h.Staff_Hair_honor), 3);
    EXPECT_EQ(std::string(h.Staff_Hair_field_01), std::string(hairSlot.Staff_Hair_field_01));
    seen.insert(h.Staff_Hair_stat);
    hire->Employee_Staff_Massage("Massage", kPosition, Json_Staff_Massage_Inven::instance->List_Massage_Inven.front());
    ASSERT_TRUE(hire->Employee_Data_Massage);
    const auto& m = *hire->Employee_Data_Massage;
    ASSERT_TRUE(grades.count(int(m.Staff_Massage_stat))) << int(m.Staff_Massage_stat);
    const Grade& w = grades.at(int(m.Staff_Massage_stat));
    EXPECT_DOUBLE_EQ(double(m.Staff_Massage_speed), w.speed);
    EXPECT_EQ(int(m.Staff_Massage_tip), w.tip);
    EXPECT_EQ(int(m.Staff_Massage_hp), w.hp);
    EXPECT_EQ(int(m.index), int(massageSlot.index));
    EXPECT_EQ(int(m.Staff_Massage_inven), kPosition);
    EXPECT_EQ(int(m.Staff_Massage_lv), 1);
    EXPECT_EQ(int(m.Staff_Massage_get), 1);
    EXPECT_EQ(int(m.Staff_Massage_honor), 3);
    EXPECT_EQ(int(m.Staff_Massage_work) + int(m.Staff_Massage_tired) + int(m.Staff_Massage_training), 0);
    EXPECT_EQ(std::string(m.Staff_Massage_field_04), std::string(massageSlot.Staff_Massage_field_04));
  }
  EXPECT_EQ(seen.size(), 4u) << "all four grades come up";
}

TEST_F(EmployeeManagerTest, AReRollKeepsThePositionAndWritesNothingUntilAccepted) {
  auto& staff = Json_Staff_Hair::instance->List_Staff_Hair;
  // Keeps the pointer itself. The later comparison is by identity, so even a replacement with
  // identical contents would be noticed.
  const auto before = staff[2];
  hire->Employee_Staff_Hair("Hair", 2, Json_Staff_Hair_Inven::instance->List_Hair_Inven[1]);
  // Rolls again without naming the position, so the manager has to remember position 2 and the
  // inventory entry from the first call.
  hire->Repick_Employee();
  EXPECT_EQ(staff[2], before);
  EXPECT_EQ(int(hire->Employee_Data_Hair->Staff_Hair_inven), 2);
  EXPECT_EQ(int(hire->Employee_Data_Hair->index), int(before->index));
  hire->Pick_Employee();
  EXPECT_EQ(int(staff[2]->Staff_Hair_get), 1);
  // Accepting links both sides: the staff position is filled, and inventory entry 1 records that
  // it now belongs to position 2.
  EXPECT_EQ(int(Json_Staff_Hair_Inven::instance->List_Hair_Inven[1]->Staff_Hair_inven_index), 2);
}

// Accepting uses up the pending candidate. A second accept, such as a double tap, must find
// nothing to write, or the hire achievement would advance twice.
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
    // Taken after the first accept, so these are the hired entries. Both tables are compared in
    // both passes, which also catches a write to the other kind's table.
    const auto kept_massage = Json_Staff_Massage::instance->List_Massage_Staff[3];
    const auto kept_hair = Json_Staff_Hair::instance->List_Staff_Hair[3];
    hire->Pick_Employee();
    EXPECT_EQ(AchievementCount(EmployeeManager::kAchievementHire), count + 1) << c.kind;
    EXPECT_EQ(Json_Staff_Massage::instance->List_Massage_Staff[3], kept_massage) << c.kind;
    EXPECT_EQ(Json_Staff_Hair::instance->List_Staff_Hair[3], kept_hair) << c.kind;
  }
}

}  // namespace
