/*
 * Drops pickups on the floor, takes them by a tap or a collect-all, and checks what the texts, the
 * running sums, the balances and the pools show along the way. A pickup goes from its pool to the
 * floor, flies once taken, and comes back to the pool on landing; the balance changes only at that
 * last step. The tests therefore look twice: right after the tap for the text and the pending sum,
 * and about 0.7 s later for the credit. They share the live managers the fixture booted, so
 * balances are compared with a value read at the start rather than with fixed numbers.
 */
#include "core/ItemManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/Pooling_Item.h"
#include "core/Pooling_UI_Item.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "platform/json.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Apple_ByEmperor.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/Data_Churu.h"
#include "shop/Data_Honor.h"
#include "shop/Data_Honor_ByEmperor.h"
#include "shop/Data_Wool.h"
#include "support/GameFixture.h"

namespace {

class ItemCollectTest : public GameFixture {
 protected:
  // Boot comes first because the tests use these managers without checking them again; a missing
  // one ends the test here.
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    items = ItemManager::instance;
    pool = Pooling_Item::instance;
    res = ResourcesManager::instance;
    ASSERT_TRUE(items && pool && res);
    ASSERT_NE(items->UI_Apple_Icon, nullptr);
  }

  // As a served guest drops it: fields set, placed on the floor, shown.
  Data_Apple* DropApple(int id, int table, const std::string& room, int value) {
    // The result is used unchecked, which holds because the apple pool grows when it runs out. The
    // object stays free until SetActive(true) below, so it has to be shown before the next drop
    // asks the pool.
    plat::GameObject* obj = pool->GetPooled_Item_Apple();
    auto* apple = obj->GetComponent<Data_Apple>();
    apple->id = id;
    apple->Table_Num = table;
    apple->room = room;
    apple->value = value;
    obj->SetWorldPosition({float(table), -1.0f, 0});
    obj->SetActive(true);
    return apple;
  }
  template <typename Item>
  Item* Drop(plat::GameObject* obj, double value) {
    auto* item = obj->GetComponent<Item>();
    // The cast goes to whatever type the field has, so one helper serves both fractional honor
    // (2.5) and pickups that store another type.
    item->value = decltype(item->value)(value);
    obj->SetActive(true);
    return item;
  }

  int AppleAchievement() { return AchievementCount(ResourcesManager::kAchievementApples); }
  // The texts rising now, newest last.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    // The pool keeps its finished texts as inactive objects, so only the active ones count as
    // rising.
    for (auto* t : Pooling_UI_Item::instance->List_UI_Item_Text)
      if (t->activeSelf()) out.push_back(t->label->text);
    return out;
  }

  ItemManager* items = nullptr;
  Pooling_Item* pool = nullptr;
  ResourcesManager* res = nullptr;
};

// The group is the three apples of id 10300 at table 2: 10 + 12 + 15 = 37. The apple of table 4
// lies between them in drop order and must stay on the floor.
TEST_F(ItemCollectTest, ATapCollectsItsTableGroupInPoolOrderAndCreditsOnceOnArrival) {
  int start = res->Value_Apple;
  int counted = AppleAchievement();
  Data_Apple* a = DropApple(10300, 2, "Massage", 10);
  Data_Apple* other = DropApple(10500, 4, "Massage", 99);
  Data_Apple* b = DropApple(10300, 2, "Massage", 12);
  Data_Apple* c = DropApple(10300, 2, "Massage", 15);

  rt.Tap(b->gameObject());
  // The numbers follow the order of the pool and not the tap: b was tapped, yet a, which was
  // dropped first, gets 0.
  EXPECT_EQ(a->count, 0);
  EXPECT_EQ(b->count, 1);
  EXPECT_EQ(c->count, 2);
  EXPECT_TRUE(a->isFlying() && b->isFlying() && c->isFlying());
  EXPECT_FALSE(other->isFlying());
  EXPECT_EQ(Texts(), std::vector<std::string>{"+ 37"});
  // The sum waits under its table number, here index 2, while the items fly, and is back at 0
  // after the credit.
  EXPECT_EQ(items->Massage_Apple_Value[2], 37);

  // The two waits bracket the landing: still in the air at 0.5 s, credited by 0.7 s.
  RunFor(0.5);
  EXPECT_EQ(int(res->Value_Apple), start) << "nothing is credited before the items arrive";
  RunFor(0.2);
  EXPECT_EQ(int(res->Value_Apple), start + 37);
  EXPECT_EQ(AppleAchievement(), counted + 37);
  EXPECT_EQ(items->Massage_Apple_Value[2], 0);
  EXPECT_FALSE(a->gameObject()->activeSelf() || b->gameObject()->activeSelf() || c->gameObject()->activeSelf());
  // The pool hands this same object out again, so its layer is checked after the flight.
  EXPECT_EQ(a->gameObject()->sortingLayer, "Room_Main");
  EXPECT_TRUE(other->gameObject()->activeSelf());
  // The save reaches the back-end later than the credit, so more time runs before the stored
  // amount is read.
  RunFor(0.5);
  EXPECT_EQ(SavedApples(), start + 37);
}

TEST_F(ItemCollectTest, TapsAndCollectAllsDuringAFlightCountEachItemOnce) {
  int start = res->Value_Apple;
  Data_Apple* a = DropApple(10100, 0, "Massage", 20);
  DropApple(10100, 0, "Massage", 5);
  rt.Tap(a->gameObject());
  RunFor(0.2);
  // The items are still flying at 0.2 s. Neither the second tap nor the collect-all may add them
  // again, so the gain stays 20 + 5 = 25.
  rt.Tap(a->gameObject());
  items->GetAll_Apple();
  RunFor(1.0);
  EXPECT_EQ(int(res->Value_Apple), start + 25);
  EXPECT_EQ(items->All_Apple_Value, 0);
}

TEST_F(ItemCollectTest, AnExhaustedPoolStillDropsSoNoPaymentIsLost) {
  // These fillers stay active to the end and so keep the pool empty. Their id, table and room
  // differ from the late apple's, so its tap gains 40 and none of their ones.
  for (int i = 0; i < Pooling_Item::kPickupCount; ++i) DropApple(-1, 0, "Salestand", 1);
  int start = res->Value_Apple;
  // This call already grows the pool by one. The object is not activated, so the next drop
  // receives it and the size ends at kPickupCount + 1, not + 2.
  ASSERT_NE(pool->GetPooled_Item_Apple(), nullptr);
  Data_Apple* late = DropApple(10200, 1, "Massage", 40);
  EXPECT_EQ(pool->List_Item_Apple.size(), size_t(Pooling_Item::kPickupCount + 1));
  rt.Tap(late->gameObject());
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Apple), start + 40);
  // All the fillers are still in use, so the only free object is the one that has just landed.
  EXPECT_EQ(pool->GetPooled_Item_Apple(), late->gameObject()) << "the grown pool hands the returned item out again";
}

TEST_F(ItemCollectTest, ACollectAllCreditsApplesAndEmperorApplesAsOneSum) {
  int start = res->Value_Apple;
  // Two emperor apples alone give one text, 30 + 12 = 42. The second round mixes both kinds, 3 + 4
  // = 7, which brings the total gain to 49.
  Drop<Data_Apple_ByEmperor>(pool->GetPooled_Item_AppleByEmperor(), 30);
  Drop<Data_Apple_ByEmperor>(pool->GetPooled_Item_AppleByEmperor(), 12);
  items->GetAll_Apple();
  EXPECT_EQ(Texts(), std::vector<std::string>{"+ 42"});
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Apple), start + 42);

  DropApple(10100, 0, "Massage", 3);
  Drop<Data_Apple_ByEmperor>(pool->GetPooled_Item_AppleByEmperor(), 4);
  items->GetAll_Apple();
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Apple), start + 49);
  EXPECT_EQ(items->Emperor_Apple_Value, 0);
}

// The emperor's apples and honor are taken on a tap's release, a pile of
// offline sales on its press; either way the whole kind flies and is credited once.
TEST_F(ItemCollectTest, EachSpecialPickupIsTakenByItsOwnHalfOfATap) {
  // Each case brings its own way to drop and to read the balance, so one loop can check kinds that
  // pay into different currencies.
  struct Case {
    const char* kind;
    bool onRelease;
    std::function<plat::GameObject*()> drop;  // drops two pickups worth 5 and 7, returns one
    std::function<double()> balance;
  };
  const Case cases[] = {
      {"emperor apple", true,
       [&] {
         Drop<Data_Apple_ByEmperor>(pool->GetPooled_Item_AppleByEmperor(), 5);
         return Drop<Data_Apple_ByEmperor>(pool->GetPooled_Item_AppleByEmperor(), 7)->gameObject();
       },
       [&] { return double(res->Value_Apple); }},
      {"emperor honor", true,
       [&] {
         Drop<Data_Honor_ByEmperor>(pool->GetPooled_Item_HonorByEmperor(), 5);
         return Drop<Data_Honor_ByEmperor>(pool->GetPooled_Item_HonorByEmperor(), 7)->gameObject();
       },
       [&] { return double(res->Value_Honor); }},
      {"offline-sale pile", false,
       [&] {
         Drop<Data_Apple_OfflineSaleWig>(pool->GetPooled_Item_AppleOfflineSaleWig(), 5);
         return Drop<Data_Apple_OfflineSaleWig>(pool->GetPooled_Item_AppleOfflineSaleWig(), 7)->gameObject();
       },
       [&] { return double(res->Value_Apple); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    plat::GameObject* item = c.drop();
    // Read anew for each case, since the first and the last kind both pay into the apples.
    const double start = c.balance();
    // The other half of the tap takes nothing.
    if (c.onRelease) {
      rt.Press(item);
    } else {
      rt.Release(item);
    }
    // Long enough for a flight to land, so an item taken by the wrong half would show up in the
    // balance.
    RunFor(0.7);
    EXPECT_DOUBLE_EQ(c.balance(), start);
    if (c.onRelease) {
      rt.Release(item);
    } else {
      rt.Press(item);
    }
    RunFor(0.7);
    // Only one of the two pickups was touched, yet 5 + 7 = 12 arrives: the whole kind is taken
    // together.
    EXPECT_DOUBLE_EQ(c.balance(), start + 12);
    EXPECT_FALSE(item->activeSelf()) << "the pickup went back to its pool";
  }
}

TEST_F(ItemCollectTest, ACollectAllOfNothingShowsNoTextAndWoolShowsItsTextOnlyInTheHairRoom) {
  int churu = res->Value_Churu;
  items->GetAll_Churu();
  EXPECT_TRUE(Texts().empty());
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Churu), churu);

  int wool = res->Value_Wool;
  Drop<Data_Wool>(pool->GetPooled_Item_Wool(), 6);
  // Outside the hair room the wool is still collected and credited; only its text is left out.
  ScreenControl::instance->Room_Num = 0;
  items->GetAll_Wool();
  EXPECT_TRUE(Texts().empty());
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Wool), wool + 6);

  // The 6 from before has already landed, so the text must read 2 and not 8.
  Drop<Data_Wool>(pool->GetPooled_Item_Wool(), 2);
  ScreenControl::instance->Room_Num = ItemManager::kHairRoom;
  items->GetAll_Wool();
  EXPECT_EQ(Texts(), std::vector<std::string>{"+ 2"});
}

// The text rounds 2.5 + 1.25 = 3.75 to 3.8, while the balance receives 3.75. Crediting the rounded
// number would add honor that was never dropped.
TEST_F(ItemCollectTest, HonorShowsOneDecimalAndCreditsTheExactSum) {
  double honor = res->Value_Honor;
  auto* h = Drop<Data_Honor>(pool->GetPooled_Item_Honor(), 2.5);
  Drop<Data_Honor>(pool->GetPooled_Item_Honor(), 1.25);
  rt.Tap(h->gameObject());
  EXPECT_EQ(Texts(), std::vector<std::string>{"+ 3.8"});
  RunFor(0.7);
  EXPECT_DOUBLE_EQ(double(res->Value_Honor), honor + 3.75);
}

TEST_F(ItemCollectTest, ChurusAndApplesOfOneTableAreSeparateCollections) {
  int apples = res->Value_Apple, churu = res->Value_Churu;
  Data_Apple* apple = DropApple(10400, 3, "Massage", 8);
  // The churu gets the same id, table and room as the apple, so only its kind can keep the two
  // groups apart. No value is set on it, and one churu is credited.
  auto* c = pool->GetPooled_Item_Churu()->GetComponent<Data_Churu>();
  c->id = 10400;
  c->Table_Num = 3;
  c->room = "Massage";
  c->gameObject()->SetActive(true);
  rt.Tap(apple->gameObject());
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Apple), apples + 8);
  EXPECT_EQ(int(res->Value_Churu), churu);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  rt.Tap(c->gameObject());
  RunFor(0.7);
  EXPECT_EQ(int(res->Value_Churu), churu + 1);
}

}  // namespace
