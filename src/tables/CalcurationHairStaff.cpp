/*
 * Computes honor as the training count plus one, and a price that grows with the level's square.
 */
#include "tables/CalcurationHairStaff.h"

#include <cstdint>

namespace Calcuration_Data_Hair {

int CalcurationHairStaff::CalcurationHairHonor(int training) { return training + 1; }

int CalcurationHairStaff::CalcurationHairUpgradePrice(int lv) {
  // Level 1 costs 50, level 2 costs 300.
  return static_cast<int32_t>(125 * int64_t(lv) * (lv - 1) + 50);
}

}  // namespace Calcuration_Data_Hair
