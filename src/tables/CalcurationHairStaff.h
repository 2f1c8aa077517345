#pragma once
// Honor and churu price of a hair staff training.

namespace Calcuration_Data_Hair {

class CalcurationHairStaff {
 public:
  static int CalcurationHairHonor(int training);
  static int CalcurationHairUpgradePrice(int lv);
};

}  // namespace Calcuration_Data_Hair
