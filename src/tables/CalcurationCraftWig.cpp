/*
 * Prices and times a craft order from one row of constants per wig id, and takes its wool from a
 * separate chain of id ranges. An unknown id is priced as wig 100, timed by a short formula of its
 * own and needs no wool.
 */
#include "tables/CalcurationCraftWig.h"

#include <cstdint>
#include <iterator>

namespace Calcuration_Data_Hair {
namespace {

// The price pair puts the base first, the time pair the slope first; the rows below rely on this
// order.
struct CraftRow {
  int priceBase, priceSlope, timeSlope, timeBase;
};
constexpr int kFirstWig = 100;
constexpr CraftRow kCraft[] = {
    {50, 150, 60, 60},     {200, 200, 60, 80},    {260, 240, 70, 110},   {400, 300, 80, 130},
    {460, 340, 90, 140},   {320, 280, 60, 90},    {650, 350, 110, 150},  {840, 360, 125, 175},
    {1020, 380, 130, 200}, {1340, 410, 135, 245}, {1650, 450, 145, 275}, {1100, 400, 60, 180},
    {2000, 500, 155, 295}, {2230, 570, 160, 340}, {2500, 600, 175, 365}, {2750, 700, 190, 410},
};
// A row added to the table widens the ids that RowOf accepts, but WoolPerWig lists its ids itself
// and gives 0 for a new one.
constexpr int kWigCount = int(std::size(kCraft));

const CraftRow* RowOf(int id) {
  return id >= kFirstWig && id < kFirstWig + kWigCount ? &kCraft[id - kFirstWig] : nullptr;
}

// The rules are 32-bit arithmetic; wrapping here keeps that without overflow.
int Int32(int64_t v) { return static_cast<int32_t>(v); }

int WoolPerWig(int id, int lv) {
  const int q = lv / 3;
  if (id == 100 || id == 101) return 0;
  if (id == 102 || id == 103) return q + 1;
  // The cast drops the half: level 3 gives q = 1 and 3.5, so 3 wool; level 6 gives 5.
  if (id == 104 || id == 105) return static_cast<int>(1.5f * q + 2.0f);
  if (id == 106 || id == 107) return 2 * q + 2;
  if (id >= 108 && id <= 110) return 2 * q + 3;
  if (id >= 111 && id <= 114) return 2 * q + 4;
  if (id == 115) return 2 * q + 5;
  return 0;
}

}  // namespace

int CalcurationCraftWig::CalcurationCraftWigPrice(int id, int lv, int count) {
  const CraftRow& r = RowOf(id) ? *RowOf(id) : kCraft[0];
  // Three wigs of id 100 at level 1 cost 3 * (50 + 150 * 1) = 600.
  return Int32(int64_t(count) * (r.priceBase + int64_t(r.priceSlope) * lv));
}

double CalcurationCraftWig::CalcurationCraftWigTime(int id, int lv, int count) {
  if (const CraftRow* r = RowOf(id)) return Int32(int64_t(count) * (int64_t(r->timeSlope) * lv + r->timeBase));
  return (0.5 * lv + 1.0) * count;
}

int CalcurationCraftWig::CalcurationCraftWigMaterial(int id, int lv, int count) {
  return Int32(int64_t(count) * WoolPerWig(id, lv));
}

int CalcurationCraftWig::CalcurationCraftMaximum(int id, int lv, int apples) {
  const int one = CalcurationCraftWigPrice(id, lv, 1);
  // Keeps the division below from a zero price, and a price wrapped to a negative from giving a
  // negative count.
  if (one <= 0 || apples <= 0) return 0;
  const int affordable = apples / one;
  return affordable < 99 ? affordable : 99;
}

}  // namespace Calcuration_Data_Hair
