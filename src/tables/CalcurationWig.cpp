/*
 * Computes a wig's sale price from its id's row, and its experience cap and level-up price from
 * the level. An unknown id sells as wig 100 but has a level-up price of 0.
 */
#include "tables/CalcurationWig.h"

#include <cstdint>
#include <iterator>

namespace Calcuration_Data_Hair {
namespace {

struct SaleRow {
  int base, slope;
};
constexpr int kFirstWig = 100;
constexpr SaleRow kSale[] = {
    {200, 200},  {850, 450},  {1200, 500}, {1650, 550}, {1880, 620}, {1350, 500}, {2300, 650},   {3120, 680},
    {4000, 700}, {5220, 780}, {6940, 810}, {3900, 750}, {7800, 900}, {9130, 970}, {11000, 1000}, {13750, 1250},
};
constexpr int kWigCount = int(std::size(kSale));

bool IsWig(int id) { return id >= kFirstWig && id < kFirstWig + kWigCount; }

int Int32(int64_t v) { return static_cast<int32_t>(v); }

}  // namespace

int CalcurationWig::CalcurationWigSellPrice(int id, int lv) {
  const SaleRow& r = IsWig(id) ? kSale[id - kFirstWig] : kSale[0];
  // Wig 101 at level 2 sells for 850 + 450 * 2 = 1750.
  return Int32(r.base + int64_t(r.slope) * lv);
}

int CalcurationWig::CalcurationWigMaxExp(int id, int lv) {
  // The id plays no part: level 1 gives 50, level 2 gives 1 * 125 + 50 = 175.
  return Int32(int64_t(lv - 1) * (50 * int64_t(lv) + 25) + 50);
}

int CalcurationWig::CalcurationWigUpgradePrice(int id, int lv) { return IsWig(id) ? Int32(5000 * int64_t(lv)) : 0; }

}  // namespace Calcuration_Data_Hair
