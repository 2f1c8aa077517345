// Wig craft, sale and experience formulas and the hair staff training formulas.
#include <gtest/gtest.h>

#include "tables/CalcurationCraftWig.h"
#include "tables/CalcurationHairStaff.h"
#include "tables/CalcurationWig.h"

using namespace Calcuration_Data_Hair;

TEST(WigFormulas, CraftOrderPriceTimeAndWool) {
  // An order costs the single-wig figures times the count. Wig 107 at level 2 takes 1560 apples,
  // 425 seconds and 2 wool, so three of them give 4680, 1275 and 6. For an unknown kind the
  // seconds fit (1 + lv / 2) * count, which is 3.0 both for level 4 once and for level 1 twice.
  struct {
    int id, lv, count;
    int price;
    double seconds;
    int wool;
  } cases[] = {
      {100, 1, 1, 200, 120.0, 0},
      {107, 2, 3, 4680, 1275, 6},
      {115, 1, 2, 6900, 1200, 10},
      {115, 3, 1, 4850, 980, 7},
      {104, 8, 1, 3180, 860, 5},
      {110, 20, 5, 53250, 15875, 75},
      {102, 3, 2, 1960, 640, 4},
      // An unknown kind: wig 100's price, half-level seconds, no wool.
      {99, 4, 1, 650, 3.0, 0},
      {116, 1, 2, 400, 3.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("wig " + std::to_string(c.id) + " lv " + std::to_string(c.lv) + " x" + std::to_string(c.count));
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigPrice(c.id, c.lv, c.count), c.price);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigTime(c.id, c.lv, c.count), c.seconds);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(c.id, c.lv, c.count), c.wool);
  }
  // An empty order is free and instant for known and unknown kinds alike.
  for (int id : {99, 100, 104, 115}) {
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigPrice(id, 5, 0), 0);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigTime(id, 5, 0), 0.0);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(id, 5, 0), 0);
  }
}

TEST(WigFormulas, WoolPerWigStepsEveryThreeLevels) {
  // The growth is 1.5 per step of three levels with the fraction dropped, on top of 2. Levels 3 to
  // 5 give 2 + 1 = 3, and levels 6 to 8 give 2 + 3 = 5.
  const int wig104[] = {2, 2, 2, 3, 3, 3, 5, 5, 5, 6, 6, 6, 8, 8, 8, 9};
  for (int lv = 0; lv < 16; ++lv) EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(104, lv, 1), wig104[lv]);
  for (int lv = 0; lv < 30; lv += 7) {
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(100, lv, 9), 0);
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftWigMaterial(101, lv, 9), 0);
  }
}

TEST(WigFormulas, LargestAffordableOrder) {
  // The apples are divided by the price of one wig and rounded down, and the answer stops at 99.
  // At 200 each, 1000 apples buy 5 and 100000 would buy 500 but give 99. The level -1 case checks
  // that a price curve running below zero still gives 0.
  struct {
    int id, lv, apples, most;
  } cases[] = {{100, 1, 1000, 5},  {100, 1, 100000, 99}, {100, 1, 199, 0},
               {115, 2, 40000, 9}, {100, 1, 0, 0},       {100, -1, 5000, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CalcurationCraftWig::CalcurationCraftMaximum(c.id, c.lv, c.apples), c.most)
        << c.id << " lv " << c.lv << " with " << c.apples;
}

TEST(WigFormulas, SalePriceExperienceAndLevelUpPrice) {
  // The experience limit depends on the level alone and fits 50 * lv * lv - 25 * lv + 25, so level
  // 2 gives 175. Unknown kinds sell at wig 100's price, but their level-up price is 0, where known
  // wigs pay 5000 per level.
  struct {
    int id, lv, sale, maxExp, upgrade;
  } cases[] = {
      {100, 1, 400, 50, 5000},    {115, 1, 15000, 50, 5000}, {110, 5, 10990, 1150, 25000}, {105, 2, 2350, 175, 10000},
      {111, 4, 6900, 725, 20000}, {100, 0, 200, 25, 0},      {99, 3, 800, 400, 0},         {116, 1, 400, 50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("wig " + std::to_string(c.id) + " lv " + std::to_string(c.lv));
    EXPECT_EQ(CalcurationWig::CalcurationWigSellPrice(c.id, c.lv), c.sale);
    EXPECT_EQ(CalcurationWig::CalcurationWigMaxExp(c.id, c.lv), c.maxExp);
    EXPECT_EQ(CalcurationWig::CalcurationWigUpgradePrice(c.id, c.lv), c.upgrade);
  }
}

TEST(HairStaffFormulas, TrainingHonorAndChuruPrice) {
  // Honor is the value plus 1. The price is 50 + 125 * value * (value - 1), which is why 0 and 1
  // both cost 50 and 10 costs 11300.
  struct {
    int value, honor, price;
  } cases[] = {{0, 1, 50}, {1, 2, 50}, {2, 3, 300}, {3, 4, 800}, {10, 11, 11300}};
  for (const auto& c : cases) {
    EXPECT_EQ(CalcurationHairStaff::CalcurationHairHonor(c.value), c.honor) << c.value;
    EXPECT_EQ(CalcurationHairStaff::CalcurationHairUpgradePrice(c.value), c.price) << c.value;
  }
}
