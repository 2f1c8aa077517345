/*
 * Sets the remaining times in the Json_Store rows by hand, lets the game step, and checks what
 * StoreManager makes of them: the booster pack's running state, the two ad offers' ready flags and
 * the clocks themselves. The rows are shared with the running game, so a value written here is
 * what the next step counts down. Time away is tested by setting TimeManager's offline_time first
 * and then calling Check_OfflineTime.
 */
#include "shop/StoreManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/TimeManager.h"
#include "playerdata/Json_Store.h"
#include "support/GameFixture.h"

namespace {

class StoreManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    store = Json_Store::instance;
    // The helpers below call front(), which is undefined on an empty list, so an empty table must
    // stop the test here.
    ASSERT_FALSE(store->List_Data_BoosterPack.empty());
    ASSERT_FALSE(store->List_Data_Store_Apple.empty());
    ASSERT_FALSE(store->List_Data_Store_Wool.empty());
  }
  // Looks up the front row on each call, so after a test swaps the row it returns the new row's
  // clock.
  MaskedDouble& Booster() { return store->List_Data_BoosterPack.front()->Shop_Remaintime; }
  MaskedDouble& AppleAd() { return store->List_Data_Store_Apple.front()->Shop_Remaintime; }
  MaskedDouble& WoolAd() { return store->List_Data_Store_Wool.front()->Shop_Remaintime; }
  Json_Store* store = nullptr;
};

TEST_F(StoreManagerTest, TheBoosterPackRunsItsTimeAndEndsOnTheStepItGoesBelowZero) {
  // Less than one step (0.5 s is 30 steps, so about 0.017 s each): the first step overshoots, and
  // the clock must end at exactly 0, not below.
  Booster() = 0.01;
  EXPECT_TRUE(StoreManager::instance->Check_BoosterPack());
  RunFor(0.1);
  EXPECT_DOUBLE_EQ(double(Booster()), 0.0);
  EXPECT_FALSE(StoreManager::instance->Check_BoosterPack());
}

TEST_F(StoreManagerTest, AnAdOfferIsReadyOnlyOnceItsCooldownHasRunOut) {
  AppleAd() = 300.0;
  WoolAd() = 0.0;
  RunFor(1);
  EXPECT_FALSE(StoreManager::instance->isAppleAdAble);
  EXPECT_TRUE(StoreManager::instance->isWoolAdAble);
  // Brings the total to 299.5 s of the 300, so half a second is left; the next second crosses
  // zero.
  RunFor(298.5);
  EXPECT_FALSE(StoreManager::instance->isAppleAdAble);
  RunFor(1);
  EXPECT_TRUE(StoreManager::instance->isAppleAdAble);
  EXPECT_DOUBLE_EQ(double(AppleAd()), 0.0);
}

// The store passes its steps while no clock runs: a clock started under it, or a
// row put in place of its own, is counted from the next step all the same.
TEST_F(StoreManagerTest, AClockStartedWhileTheStoreRestsCountsFromTheNextStep) {
  const double kept = double(0.5f);  // an exact difference after 30 steps of a float step
  struct Case {
    const char* what;
    std::function<MaskedDouble&()> start;
  };
  const Case cases[] = {
      {"booster pack", [&]() -> MaskedDouble& { return Booster(); }},
      {"apple offer", [&]() -> MaskedDouble& { return AppleAd(); }},
      {"wool offer, a new row", [&]() -> MaskedDouble& {
         auto& row = store->List_Data_Store_Wool.front();
         // The copy has the same values but is a new object, so a StoreManager still holding the
         // old row would miss the 10 s set on this one.
         row = std::make_shared<Data_Store>(*row);
         return row->Shop_Remaintime;
       }},
  };
  for (const Case& c : cases) {
    // Puts all three clocks to rest before each case, so the one started below is the only one
    // running.
    Booster() = 0.0;
    AppleAd() = 0.0;
    WoolAd() = 0.0;
    RunFor(1);
    ASSERT_TRUE(StoreManager::instance->isAppleAdAble && StoreManager::instance->isWoolAdAble) << c.what;
    MaskedDouble& clock = c.start();
    clock = 10.0;
    RunFor(0.5);
    EXPECT_NEAR(double(clock), 10.0 - kept, 1e-4) << c.what;
  }
}

TEST_F(StoreManagerTest, TimeAwayComesOffEveryClockAndOneItOverrunsStillRunsUntilTheFirstSteps) {
  struct Case {
    double left, away, expected;
  };
  // Worked cases: 604800 - 86400 leaves 518400; 300 - 1000 would be negative and is left at 0.1
  // instead; a clock already at 0 stays at 0 and is not started again.
  for (Case c : {Case{604800, 86400, 518400}, Case{300, 1000, double(0.1f)}, Case{0, 1000, 0}}) {
    Booster() = c.left;
    AppleAd() = c.left;
    WoolAd() = c.left;
    TimeManager::instance->offline_time = c.away;
    StoreManager::instance->Check_OfflineTime();
    for (double got : {double(Booster()), double(AppleAd()), double(WoolAd())})
      EXPECT_DOUBLE_EQ(got, c.expected) << c.left << " - " << c.away;
  }
  Booster() = 100.0;
  TimeManager::instance->offline_time = 30 * 86400.0;
  StoreManager::instance->Check_OfflineTime();
  EXPECT_TRUE(StoreManager::instance->Check_BoosterPack()) << "still running for the rest of the catch-up";
  RunFor(0.5);
  EXPECT_FALSE(StoreManager::instance->Check_BoosterPack());
}

}  // namespace
