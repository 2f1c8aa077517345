// Massage skill and massage staff formulas, checked against hand-worked values.
#include <gtest/gtest.h>

#include "tables/CalcurationMassageSkill.h"
#include "tables/CalcurationMassageStaff.h"

using Calcuration_Data_Massage::CalcurationMassageStaff;
using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

namespace {
struct SkillCase {
  int id;
  int lv;
  int tip;
  int maxExp;
  double time;
};
}  // namespace

TEST(CalcurationMassageSkill, TipMaxExpAndTimeByIdAndLevel) {
  const SkillCase cases[] = {
      // first skill: level 0 keeps its negative tip, integral time form gives its constant
      {1000, 0, -70, 10, 17.0},
      {1000, 1, 100, 30, 20.0},
      // fractional time forms count from level 1
      {1006, 0, -180, 16, 57.5},
      {1006, 1, 250, 36, 63.0},
      {1006, 2, 680, 56, 68.5},
      {1009, 3, 1410, 79, 69.0},
      {1012, 3, 1930, 82, 97.0},
      // middle and high levels
      {1014, 10, 5310, 224, 81.0},
      {1020, 5, 5820, 130, 177.0},
      {1022, 11, 11950, 252, 211.0},
      // 1005 and 1026 share their time form
      {1005, 4, 1410, 95, 70.0},
      {1026, 4, 12410, 116, 70.0},
      // last skill
      {1027, 1, 11300, 57, 60.0},
      {1027, 2, 12350, 77, 65.0},
      // ids outside the table
      {999, 5, 0, 0, 0.0},
      {1028, 1, 0, 0, 0.0},
      {0, 0, 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.id << " level " << c.lv);
    EXPECT_EQ(CalcurationMassageSkill::CalcurationMassageSkill_Tip(c.id, c.lv), c.tip);
    EXPECT_EQ(CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(c.id, c.lv), c.maxExp);
    EXPECT_DOUBLE_EQ(CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(c.id, c.lv), c.time);
  }
}

TEST(CalcurationMassageSkill, EveryShippedSkillIdIsKnown) {
  for (int id = 1000; id <= 1027; ++id) {
    SCOPED_TRACE(id);
    EXPECT_GT(CalcurationMassageSkill::CalcurationMassageSkill_Tip(id, 1), 0);
    EXPECT_GT(CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(id, 1), 0.0);
  }
}

TEST(CalcurationMassageStaff, TrainingHonorAndPrice) {
  const std::pair<int, int> honor[] = {{0, 1}, {5, 6}, {9, 10}};
  for (auto [training, expected] : honor)
    EXPECT_EQ(CalcurationMassageStaff::CalcurationMassageHonor(training), expected) << "training " << training;

  // Level 1 at hire, one more per training, ten trainings at most: level 11 is the last priced.
  const std::pair<int, int> price[] = {{0, 50}, {1, 50}, {2, 300}, {3, 800}, {4, 1550}, {11, 13800}};
  for (auto [lv, expected] : price)
    EXPECT_EQ(CalcurationMassageStaff::CalcurationMassageUpgradePrice(lv), expected) << "level " << lv;
}
