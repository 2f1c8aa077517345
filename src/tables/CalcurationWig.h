#pragma once
// Sale price, experience cap and level-up price of a wig kind at a level.

namespace Calcuration_Data_Hair {

class CalcurationWig {
 public:
  static int CalcurationWigSellPrice(int id, int lv);
  static int CalcurationWigMaxExp(int id, int lv);
  static int CalcurationWigUpgradePrice(int id, int lv);
};

}  // namespace Calcuration_Data_Hair
