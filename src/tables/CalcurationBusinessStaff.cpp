/*
 * Works out staff figures from small tables of line constants: RowOf picks the role's row,
 * ClampLevel holds the level to 1 to 20, and Line or a quadratic form gives the result. An id
 * without a row of its own gets the table's last row, so a lookup does not fail.
 */
#include "tables/CalcurationBusinessStaff.h"

#include <algorithm>
#include <cstdint>

#include "tables/BusinessRole.h"

namespace Calcuration_Data_Business {
namespace {

using namespace business_role;

// value = a * lv + b, or for the level-up time lv * (a + b * lv).
struct Linear {
  int a, b;
};

struct WorkRest {
  int id;
  Linear work, rest;
};
// Any other id, the wig role included, takes the last row.
constexpr WorkRest kWorkRest[] = {
    {IdOf(kCounter), {10, 20}, {-5, 180}},
    {IdOf(kPromote), {5, 25}, {-5, 180}},
    {IdOf(kService), {15, 25}, {-15, 365}},
    {IdOf(kCleaning), {10, 50}, {-10, 310}},
    {0, {5, 25}, {-5, 180}},
};

struct Growth {
  int id;
  Linear honor, upgradeTime;
  int priceBase;
  int priceStep;
};
// Any other id takes the last row, which equals the counter role's.
constexpr Growth kGrowth[] = {
    {IdOf(kCounter), {3, 0}, {400, 200}, 1500, 3000},   {IdOf(kPromote), {5, 0}, {1500, 300}, 3000, 6000},
    {IdOf(kService), {7, 1}, {2600, 400}, 12000, 9000}, {IdOf(kCleaning), {8, 4}, {4050, 450}, 27000, 12000},
    {IdOf(kWig), {10, 3}, {5500, 500}, 40000, 15000},   {0, {3, 0}, {400, 200}, 1500, 3000},
};

template <typename Row, size_t N>
const Row& RowOf(const Row (&rows)[N], int id) {
  // The search stops before the last row: that one is the fallback, and its id 0 is never
  // compared.
  for (size_t i = 0; i + 1 < N; ++i)
    if (rows[i].id == id) return rows[i];
  return rows[N - 1];
}

int Line(Linear l, int lv) { return l.a * lv + l.b; }

}  // namespace

int CalcurationBusinessStaff::ClampLevel(int lv) { return std::clamp(lv, kFirstLevel, kTopLevel); }

double CalcurationBusinessStaff::CalcurationBusinessWorkTime(int id, int lv) {
  return Line(RowOf(kWorkRest, id).work, ClampLevel(lv));
}

double CalcurationBusinessStaff::CalcurationBusinessRestTime(int id, int lv) {
  // The slopes are negative, and the clamp keeps the result above zero: the service role at level
  // 20 rests -15 * 20 + 365 = 65.
  return Line(RowOf(kWorkRest, id).rest, ClampLevel(lv));
}

// Falls from 120 at level 1 to 44 at level 20.
double CalcurationBusinessStaff::CalcurationBusinessPromoteTime(int lv) { return 124 - 4 * ClampLevel(lv); }

int CalcurationBusinessStaff::CalcurationBusinessCraftMaximum(int lv) { return ClampLevel(lv) + 2; }

// Integer division makes steps: 1 for levels 1 to 4, 2 from level 5, and 5 at level 20.
int CalcurationBusinessStaff::CalcurationBusinessMultipleCraft(int lv) { return ClampLevel(lv) / 5 + 1; }

int CalcurationBusinessStaff::CalcurationBusinessHonor(int id, int lv) {
  return Line(RowOf(kGrowth, id).honor, ClampLevel(lv));
}

double CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(int id, int lv) {
  const Linear t = RowOf(kGrowth, id).upgradeTime;
  lv = ClampLevel(lv);
  // The counter role at level 2 takes 2 * (400 + 200 * 2) = 1600.
  return lv * (t.a + t.b * lv);
}

int CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(int id, int lv) {
  const Growth& g = RowOf(kGrowth, id);
  lv = ClampLevel(lv);
  // The product is 0 at level 1, so priceBase is the price there; the counter role at level 2
  // costs 1500 + 3000 * 2 * 1 = 7500.
  return g.priceBase + g.priceStep * lv * (lv - 1);
}

}  // namespace Calcuration_Data_Business
