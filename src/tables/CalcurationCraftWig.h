#pragma once
// Apples, seconds and wool of a craft order of `count` wigs of one kind
// (ids 100 to 115) at the wig's level.

namespace Calcuration_Data_Hair {

class CalcurationCraftWig {
 public:
  static int CalcurationCraftWigPrice(int id, int lv, int count);
  static double CalcurationCraftWigTime(int id, int lv, int count);
  static int CalcurationCraftWigMaterial(int id, int lv, int count);
  // How many wigs `apples` pay for, at most 99; 0 when one wig costs nothing or less.
  static int CalcurationCraftMaximum(int id, int lv, int apples);
};

}  // namespace Calcuration_Data_Hair
