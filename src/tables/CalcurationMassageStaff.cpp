/*
 * Computes honor and price in 64 bits, then narrows them to 32.
 */
#include "tables/CalcurationMassageStaff.h"

#include <cstdint>

namespace Calcuration_Data_Massage {

int CalcurationMassageStaff::CalcurationMassageHonor(int training) {
  return static_cast<int32_t>(int64_t(training) + 1);
}

int CalcurationMassageStaff::CalcurationMassageUpgradePrice(int lv) {
  // Level 1 costs 50, level 3 costs 125 * 3 * 2 + 50 = 800.
  return static_cast<int32_t>(125 * int64_t(lv) * (int64_t(lv) - 1) + 50);
}

}  // namespace Calcuration_Data_Massage
