/*
 * Starts the counter, minigame and train rewards and follows their items from the throw to the
 * landing. Taking a counter reward empties the counter at once, but the balance grows only when
 * the items arrive, so most tests check before and after Land. The number of items thrown is for
 * show: the amount is fixed by the record, and it is paid even when the pool has no item to throw.
 * Two tests also read the back-end, to see that the paid amount was saved.
 */
#include <gtest/gtest.h>

#include "core/Pooling_Item.h"
#include "core/Pooling_UI_Item.h"
#include "core/ResourcesManager.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"
#include "tables/Json_MassageObject.h"

namespace {

class RewardTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    res = ResourcesManager::instance;
    auto& counters = Json_MassageObject::instance->List_Massage_Counter;
    ASSERT_FALSE(counters.empty());
    counters.front()->Massage_get = 1;  // the counter is bought
    capacity = Json_MassageObject::instance->Get_MaxApple();
    // Above 100, one apple is less than one per cent of the capacity, so cutting the stored amount
    // to a whole number hardly moves the fill.
    ASSERT_GT(capacity, 100);
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  static int Active(const std::vector<plat::GameObject*>& pool) {
    int n = 0;
    for (auto* item : pool) n += item->activeSelf();
    return n;
  }
  // Runs until every item of the pool has landed; the longest shower lasts 24 x 0.05 + 1.1 s.
  void Land() { RunFor(3); }
  ResourcesManager* res = nullptr;
  int capacity = 0;
};

TEST_F(RewardTest, TheCounterThrowsItemsByItsFillInPerCentAndCreditsItsApplesOnceOnArrival) {
  struct Case {
    double share;
    int fewest, most;
  };
  // The shares sit in three bands: up to 29 per cent throws 2 to 3 items, 50 per cent 5 to 10, and
  // 70 per cent or more 20 to 24. An empty counter still throws, and pays nothing.
  for (Case c :
       {Case{0, 2, 3}, Case{0.2, 2, 3}, Case{0.29, 2, 3}, Case{0.5, 5, 10}, Case{0.7, 20, 24}, Case{1, 20, 24}}) {
    // Cut to whole apples, so half of a capacity of 1001 stores 500.
    const int stored = int(c.share * capacity);
    User().UserData_Counter_Apple = stored;
    const int before = res->Value_Apple;
    res->Get_CounterReward();
    EXPECT_EQ(int(User().UserData_Counter_Apple), 0) << c.share;
    // The wait follows the largest count of the case. With 0.05 s a throw, 24 items take 1.2 s,
    // and at 1.25 s the first has not landed yet.
    RunFor(c.most * ResourcesManager::kThrowSeconds + 0.05);  // all thrown, none flying yet
    int thrown = Active(Pooling_Item::instance->List_Item_CounterReward_Apple);
    EXPECT_GE(thrown, c.fewest) << c.share;
    EXPECT_LE(thrown, c.most) << c.share;
    EXPECT_EQ(int(res->Value_Apple), before) << "nothing is credited before the items arrive";
    Land();
    EXPECT_EQ(int(res->Value_Apple), before + stored) << c.share;
    EXPECT_EQ(Active(Pooling_Item::instance->List_Item_CounterReward_Apple), 0);
  }
}

// The second reward starts 0.2 s into the first. Each has to keep its own amount until landing,
// 500 + 300 = 800; one shared pending amount could lose or double a part.
TEST_F(RewardTest, TwoCounterRewardsInTheAirEachPayTheirOwnApples) {
  const int before = res->Value_Apple;
  User().UserData_Counter_Apple = 500;
  res->Get_CounterReward();
  RunFor(0.2);
  User().UserData_Counter_Apple = 300;
  res->Get_CounterReward();
  Land();
  EXPECT_EQ(int(res->Value_Apple), before + 800);
}

TEST_F(RewardTest, ARewardWhoseItemsThePoolCannotGiveIsStillCredited) {
  // With every item already active the pool has none to give, so the credit cannot depend on an
  // item landing.
  for (auto* item : Pooling_Item::instance->List_Item_CounterReward_Apple) item->SetActive(true);
  const int before = res->Value_Apple;
  User().UserData_Counter_Apple = 400;
  res->Get_CounterReward();
  Land();
  EXPECT_EQ(int(res->Value_Apple), before + 400);
  EXPECT_EQ(int(User().UserData_Counter_Apple), 0);
  // Gives the save time to reach the back-end, whose record is then parsed and compared.
  RunFor(0.5);
  auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), Json_UserData::kKey);
  EXPECT_EQ((*plat::ParseJson(rec->value))["UserData_Apple"], before + 400);
}

TEST_F(RewardTest, TheMinigamePaysTwentyApplesPerWholeHonorWithAFloatingText) {
  // Only whole honor counts: 57.9 pays 57 x 20 = 1140. With 0.9 the pay is 0, but items still fly
  // and the text reads + 0.
  for (auto [honor, apples] : {std::pair{0.9, 0}, {57.9, 1140}}) {
    User().UserData_Honor = honor;
    const int before = res->Value_Apple;
    res->Get_MinigameReward();
    RunFor(10 * ResourcesManager::kThrowSeconds + 0.1);
    int thrown = Active(Pooling_Item::instance->List_Item_MinigameReward_Apple);
    EXPECT_GE(thrown, 5);
    EXPECT_LE(thrown, 10);
    // Stops as soon as the last item is gone, so that the text is looked for while it is still up.
    ASSERT_TRUE(RunUntil([] { return Active(Pooling_Item::instance->List_Item_MinigameReward_Apple) == 0; }, 3));
    EXPECT_EQ(int(res->Value_Apple) - before, apples) << honor;
    bool shown = false;
    for (auto* text : Pooling_UI_Item::instance->List_UI_Item_Text)
      shown = shown || (text->activeSelf() && text->label && text->label->text == "+ " + std::to_string(apples));
    EXPECT_TRUE(shown) << honor;
    RunFor(2);
  }
}

TEST_F(RewardTest, ATrainRewardOfChuruPaysCountsNoQuestClearsTheTrainAndSavesOnce) {
  User().UserData_TrainAdventure_Time = 55.0;
  User().UserData_TrainAdventure_Reward = 2;
  const int churu = res->Value_Churu;
  // Sums the counts of every row, so progress on whichever quest would change the result.
  auto achievements = [] {
    int sum = 0;
    for (auto& row : Json_Achievement_Quest::instance->List_Achievement_Quest) sum += row->Achievement_Quest_Count;
    return sum;
  };
  const int counted = achievements();
  // Lets saves left over from the boot go out before the counter is reset, so the single call
  // counted below belongs to the reward.
  RunFor(1);
  backend->ResetCallCounts();
  res->Get_TrainAdventure_Reward(1, 30);
  Land();
  EXPECT_EQ(int(res->Value_Churu), churu + 30);
  EXPECT_EQ(achievements(), counted);
  EXPECT_EQ(double(User().UserData_TrainAdventure_Time), 0.0);
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 0);
  EXPECT_EQ(int(res->Train_Reward_Value), 0);
  EXPECT_EQ(backend->CallCount(plat::BackendCall::UpdateUserData), 1);
  auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), Json_UserData::kKey);
  EXPECT_EQ((*plat::ParseJson(rec->value))["UserData_Churu"], churu + 30);
}

}  // namespace
