/*
 * Checks the wig stand: sales made while the player was away, the apple piles they leave and the
 * purchase by a guest in the shop. Tests fill the slots, set the time away, run the catch-up
 * directly and then count the wigs left and the active piles in the pool. Proceeds are compared
 * with the price at the wig's current level.
 */
#include "shop/Data_Hair_SaleStand.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "playerdata/Json_Store.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/HairManager.h"
#include "support/GameFixture.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Salestand_Item.h"

using Calcuration_Data_Hair::CalcurationWig;

namespace {

class SaleStandTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    HairManager::instance->Cheat_HairOpen();
    stand = HairManager::instance->Stand();
    ASSERT_TRUE(stand);
    // An index of -1 with a count of 0 marks a free slot, so the sales in a test come from what it
    // stocks itself.
    for (auto& slot : Slots()) {
      slot->Salestand_Item_Index = -1;
      slot->Salestand_Item_Value = 0;
    }
  }
  List<Data_Salestand>& Slots() { return Json_Salestand_Item::instance->List_Salestand_Item; }
  void Stock(int slot, int wig, int count) {
    Slots()[size_t(slot)]->Salestand_Item_Index = wig;
    Slots()[size_t(slot)]->Salestand_Item_Value = count;
    // The slots were changed behind the stand's back; this makes it match its pictures to them.
    stand->Check_WigStand();
  }
  int Left() {
    int n = 0;
    for (auto& slot : Slots()) n += slot->Salestand_Item_Value;
    return n;
  }
  // The piles lying by the stand: how many and what they are worth.
  std::pair<int, long long> Piles() {
    int n = 0;
    long long sum = 0;
    // The pool keeps used objects, so inactive ones are skipped. The active ones stay from case to
    // case, which is why looping tests switch them off first.
    for (plat::GameObject* obj : Pooling_Item::instance->List_Item_AppleOfflineSaleWig)
      if (obj->activeSelf()) {
        ++n;
        sum += obj->GetComponent<Data_Apple_OfflineSaleWig>()->value;
      }
    return {n, sum};
  }
  void Away(double seconds) {
    TimeManager::instance->offline_time = seconds;
    stand->Check_OfflineSale();
  }
  static int Price(int wig) {
    int lv = 0;
    for (auto& row : Json_Hair_Wig::instance->List_Hair_Wig)
      if (row->index == wig) lv = row->Hair_Wig_Lv;
    return CalcurationWig::CalcurationWigSellPrice(wig, lv);
  }
  Data_Hair_SaleStand* stand = nullptr;
};

TEST_F(SaleStandTest, EveryWholeHalfHourAwaySellsOneWigWhileStockLasts) {
  struct Case {
    double away;
    int stock, sold;
  };
  // Whole half hours are sold, one pile for each wig: 1799 s sell none, 5400 / 1800 = 3. With 2 in
  // stock the same time sells 2, and a month, 1440 half hours, sells no more than the 4 there are.
  const Case cases[] = {{1799, 10, 0}, {1800, 10, 1}, {5400, 10, 3}, {5400, 2, 2}, {30 * 86400.0, 4, 4}};
  for (const Case& c : cases) {
    for (plat::GameObject* obj : Pooling_Item::instance->List_Item_AppleOfflineSaleWig) obj->SetActive(false);
    Stock(0, 100, c.stock);
    Away(c.away);
    EXPECT_EQ(Left(), c.stock - c.sold) << c.away;
    EXPECT_EQ(Piles().first, c.sold) << c.away;
    EXPECT_EQ(Piles().second, (long long)c.sold * Price(100)) << c.away;
  }
}

TEST_F(SaleStandTest, TheBoosterPackAndBoostModeEachDoubleTheProceeds) {
  struct Case {
    bool booster, boost;
    int factor;
  };
  // The two bonuses multiply, so both together give 2 * 2 = 4 times the price.
  for (Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 4}}) {
    for (plat::GameObject* obj : Pooling_Item::instance->List_Item_AppleOfflineSaleWig) obj->SetActive(false);
    Json_Store::instance->List_Data_BoosterPack.front()->Shop_Remaintime = c.booster ? 1000.0 : 0.0;
    GameManager::instance->BoostTime = c.boost ? 100.0f : 0.0f;
    Stock(1, 101, 1);
    Away(1800);
    EXPECT_EQ(Piles().second, (long long)Price(101) * c.factor) << c.booster << c.boost;
  }
}

TEST_F(SaleStandTest, SalesPastThePilePoolsSizeLoseNoApples) {
  // Thirty more sales than the pool is made with, so it has to grow or the last piles and their
  // apples would be missing.
  const int sales = Pooling_Item::kOfflineSaleWigCount + 30;
  Stock(0, 100, sales);
  Away(sales * 1800.0);
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(Piles().first, sales);
  EXPECT_EQ(Piles().second, (long long)sales * Price(100));

  const int apples = ResourcesManager::instance->Value_Apple;
  // With the pool gone there is nothing to lay the apples in, so the two sales of 3600 s must go
  // straight to the player's apples. The short run lets the removal take effect.
  rt.Destroy(Pooling_Item::instance->gameObject());
  RunFor(0.1);
  Stock(0, 100, 2);
  Away(3600);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples + 2 * Price(100)) << "no piles: credited";
}

TEST_F(SaleStandTest, AGuestTakesTheLastWigOfASlotAndItsPictureGoes) {
  // One wig in one slot leaves the guest no choice, so the result is certain.
  Stock(2, 103, 1);
  ASSERT_TRUE(stand->Wig_Stand[2]->activeSelf());
  stand->Buy_Wig();
  EXPECT_EQ(int(Slots()[2]->Salestand_Item_Index), -1);
  EXPECT_EQ(int(Slots()[2]->Salestand_Item_Value), 0);
  EXPECT_FALSE(stand->Wig_Stand[2]->activeSelf());
  // The bought wig is still known after its slot was cleared, so it must have been noted before
  // the clearing.
  EXPECT_EQ(int(stand->GetData_BuyWig().index), 103);
}

}  // namespace
