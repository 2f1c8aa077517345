/*
 * Checks the apples that gather at the counter: earned each minute from owned decor, held at the
 * cap of the owned counter, shown as a number and caught up after time away. Setup strips all
 * ownership and gives back a few rows, so income is 10 a minute and the cap 500.
 */
#include "shop/Data_Counter.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "core/TimeManager.h"
#include "playerdata/Json_UserData.h"
#include "shop/MassageManager.h"
#include "support/GameFixture.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"

namespace {

class CounterTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    counter = MassageManager::instance->Object_Counter->GetComponent<Data_Counter>();
    ASSERT_TRUE(counter);
    // Nothing owned but what each test gives.
    for (auto* list : Json_MassageObject::instance->Lists())
      for (auto& row : *list) row->Massage_get = 0;
    for (auto* list : Json_Hair_Object::instance->Lists())
      for (auto& row : *list) row->Hair_get = 0;
    for (auto* list : Json_Rest_Object::instance->Lists())
      for (auto& row : *list) row->Restroom_get = 0;
    // Income is 3 + 5 + 2 = 10. The counter's own 500 is the cap and earns nothing itself.
    Own(Json_MassageObject::instance->List_Massage_Window, 3);
    Own(Json_MassageObject::instance->List_Massage_Rug, 5);
    Own(Json_Hair_Object::instance->List_Hair_Mirror_01, 2);
    Own(Json_MassageObject::instance->List_Massage_Table_01, 99);  // tables earn nothing here
    Own(Json_MassageObject::instance->List_Massage_Counter, 500);
    Stock() = 0;
  }
  template <typename Row>
  void Own(List<Row>& list, int ability) {
    // Gives the first row of the list. The two kinds of row name their fields differently, so the
    // branch is chosen at compile time; rest room rows have no branch here.
    ASSERT_FALSE(list.empty());
    if constexpr (std::is_same_v<Row, Data_HairObject>) {
      list.front()->Hair_get = 1;
      list.front()->Hair_add_ability = ability;
    } else {
      list.front()->Massage_get = 1;
      list.front()->Massage_add_ability = ability;
    }
  }
  // Looked up on every call, so it also reads the right data after a restart has reloaded it.
  MaskedInt& Stock() { return Json_UserData::instance->UserData->UserData_Counter_Apple; }
  Data_Counter* counter = nullptr;
};

TEST_F(CounterTest, OwnedDecorFillsTheCounterEveryMinuteUpToTheOwnedCountersCap) {
  EXPECT_EQ(Data_Counter::Get_AppleValue(), 10);
  RunFor(60.1);
  EXPECT_EQ(int(Stock()), 10);
  EXPECT_TRUE(counter->Counter_Apple->activeSelf());
  EXPECT_EQ(counter->Counter_Apple_Value->label->text, "10");
  // Fifty minutes at 10 land exactly on 500; the ten further minutes would make 600 without the
  // cap.
  RunFor(49 * 60.0 + 5);  // each minute ends on the step after it is full
  EXPECT_EQ(int(Stock()), 500);
  RunFor(10 * 60.0);
  EXPECT_EQ(int(Stock()), 500) << "the cap holds";
}

TEST_F(CounterTest, TheNumberFollowsTheStockHoweverItChanges) {
  RunFor(60.1);
  plat::UiLabel& number = *counter->Counter_Apple_Value->label;
  ASSERT_EQ(number.text, "10");
  Stock() = 7;
  RunFor(0.1);
  EXPECT_EQ(number.text, "7") << "the stock changed elsewhere";
  // The stock stays at 7 here, so a display that redraws just on a stock change would stay blank.
  number.text = "";
  RunFor(0.1);
  EXPECT_EQ(number.text, "7") << "the text changed elsewhere";
  Stock() = 10;
  RunFor(0.1);
  EXPECT_EQ(number.text, "10") << "back to a stock shown before";
}

TEST_F(CounterTest, TimeAwayAddsEveryWholeMinuteAtOnceUpToTheCap) {
  // The cap is raised because three hours already earn 1800, more than the usual 500.
  Json_MassageObject::instance->List_Massage_Counter.front()->Massage_add_ability = 5000;
  struct Case {
    double away;
    int stock;
  };
  // Part minutes are dropped: 10859 s is 180 whole minutes, so 1800, and 59 s earn nothing. A
  // month would earn 432000 and stops at 5000.
  for (Case c : {Case{3 * 3600 + 59, 1800}, Case{59, 0}, Case{120, 20}, Case{30 * 86400.0, 5000}, Case{0, 0}}) {
    Stock() = 0;
    TimeManager::instance->offline_time = c.away;
    counter->Check_Offline_Apple();
    EXPECT_EQ(int(Stock()), c.stock) << c.away;
  }
}

TEST_F(CounterTest, AWeekAwayIsCreditedOnceByTheRestartsCatchUp) {
  // The restart loads the tables again, so the ownership given in setup must be saved first. A
  // week is 10080 minutes, worth 100800 apples, held at 500.
  Json_MassageObject::instance->Save_Json_MassageObject();
  Json_Hair_Object::instance->Save_Json_HairObject();
  Json_Rest_Object::instance->Save_Json_RestroomObject();
  Pause(7 * 86400.0);
  RunFor(1.0);
  ASSERT_TRUE(RunUntilMainStarted());
  EXPECT_EQ(int(Stock()), 500);
}

TEST_F(CounterTest, ACounterWithNoLookEquippedNeitherCountsNorTakesTaps) {
  // An empty sprite stands for no look equipped. Two minutes would otherwise have earned 20.
  counter->gameObject()->sprite.clear();
  RunFor(120);
  EXPECT_EQ(int(Stock()), 0);
  EXPECT_FALSE(counter->gameObject()->onRelease);
}

}  // namespace
