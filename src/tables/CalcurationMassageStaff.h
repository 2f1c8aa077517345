#pragma once
// What training a massage staff member gives and costs.

namespace Calcuration_Data_Massage {

class CalcurationMassageStaff {
 public:
  // Honor one training adds, by the trainings done before it.
  static int CalcurationMassageHonor(int training);
  // Churu price of one training at the member's level.
  static int CalcurationMassageUpgradePrice(int lv);
};

}  // namespace Calcuration_Data_Massage
