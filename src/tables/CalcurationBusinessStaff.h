#pragma once
// Times, honor, prices and wig-craft bonuses of the business staff by role id
// (business_role::IdOf) and level.

namespace Calcuration_Data_Business {

class CalcurationBusinessStaff {
 public:
  static constexpr int kFirstLevel = 1;
  static constexpr int kTopLevel = 20;
  // A level held within the levels a business staff member can have.
  static int ClampLevel(int lv);

  // Every function reads the level clamped to the levels above, so a stray
  // level never yields a zero or negative time that a gauge divides by.
  static double CalcurationBusinessWorkTime(int id, int lv);
  static double CalcurationBusinessRestTime(int id, int lv);
  static double CalcurationBusinessPromoteTime(int lv);
  static int CalcurationBusinessCraftMaximum(int lv);
  static int CalcurationBusinessMultipleCraft(int lv);
  static int CalcurationBusinessHonor(int id, int lv);
  static double CalcurationBusinessUpgradeTime(int id, int lv);
  static int CalcurationBusinessUpgradePrice(int id, int lv);
};

}  // namespace Calcuration_Data_Business
