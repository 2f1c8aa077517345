/*
 * Checks how much trash lies in the shop after time away and during play, and when it makes guests
 * refuse service. The saved count and the active pieces in the pool have to agree, so tests
 * compare both. Most tests set the saved count and the time away by hand and then run the start-up
 * step again on an emptied floor.
 */
#include <gtest/gtest.h>

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/TimeManager.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Trash.h"
#include "support/GameFixture.h"

namespace {

class TrashTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    items = ItemManager::instance;
    ASSERT_NE(items, nullptr);
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  int Count() { return User().UserData_Trash_Count; }
  std::vector<plat::GameObject*> On_Floor() {
    std::vector<plat::GameObject*> shown;
    for (auto* piece : Pooling_Item::instance->List_Item_Trash)
      if (piece->activeSelf()) shown.push_back(piece);
    return shown;
  }
  // A fresh start-up's trash after this long away, from a clean floor.
  void Start_Up_After(double secondsAway, int counted = 0) {
    for (auto* piece : On_Floor()) piece->SetActive(false);
    User().UserData_Trash_Count = counted;
    TimeManager::instance->offline_time = secondsAway;
    items->Initialize_Trash();
  }
  ItemManager* items = nullptr;
};

TEST_F(TrashTest, OnePiecePerHalfHourAwayAtMostTenAllOnTheFloor) {
  struct Case {
    double away;
    int pieces;
  };
  // The pieces are whole half hours, held between 0 and 10: 5399 / 1800 gives 2, 19800 / 1800
  // would give 11 but stays at 10, and a negative time gives 0.
  for (Case c : {Case{0, 0}, Case{1799, 0}, Case{1800, 1}, Case{5399, 2}, Case{18000, 10}, Case{19800, 10},
                 Case{7 * 86400.0, 10}, Case{-50, 0}}) {
    Start_Up_After(c.away);
    EXPECT_EQ(Count(), c.pieces) << c.away;
    EXPECT_EQ(int(On_Floor().size()), c.pieces) << c.away;
  }
}

TEST_F(TrashTest, WhatIsCountedIsOnlyWhatTheFloorCanShowSoCleaningItAllLetsGuestsIn) {
  // A saved count of 35 is more than the pool can show. If it were kept, cleaning every visible
  // piece would leave a remainder that still turns guests away.
  Start_Up_After(0, 35);
  EXPECT_EQ(int(On_Floor().size()), Pooling_Item::kTrashCount);
  EXPECT_EQ(Count(), Pooling_Item::kTrashCount);
  // On_Floor returns its own list, so pieces that vanish while being cleaned do not disturb the
  // loop.
  for (auto* piece : On_Floor()) piece->GetComponent<Data_Trash>()->Clean_Trash();
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(items->Check_Trash());
}

TEST_F(TrashTest, GuestsRefuseServiceFromTheFifthPiece) {
  for (auto [pieces, refused] : {std::pair{0, false}, {4, false}, {5, true}, {11, true}}) {
    Start_Up_After(0, pieces);
    EXPECT_EQ(items->Check_Trash(), refused) << pieces;
  }
}

TEST_F(TrashTest, TimedTrashComesEachIntervalUpToElevenPiecesAndIsSaved) {
  Start_Up_After(0, 10);
  // Starting the timer at zero puts the next piece exactly one interval away; the two waits end 1
  // s before and 0.1 s after it.
  items->Trash_Time = 0;
  RunFor(items->Trash_CreateTime - 1);
  EXPECT_EQ(Count(), 10);
  RunFor(1.1);
  EXPECT_EQ(Count(), 11);
  EXPECT_EQ(int(On_Floor().size()), 11);
  // Gives the save time to reach the backend, whose stored record is read next.
  RunFor(0.5);
  auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), Json_UserData::kKey);
  EXPECT_EQ((*plat::ParseJson(rec->value))["UserData_Trash_Count"], 11);
  // The timer is already about 0.6 s into its round, so a full interval carries it past the end
  // and back to about 0.6 s.
  RunFor(items->Trash_CreateTime);
  EXPECT_EQ(Count(), 11) << "no timed trash above ten";
  EXPECT_LT(items->Trash_Time, 1.0f) << "the timer starts again all the same";
}

class TrashTutorialTest : public GameFixture {};

TEST_F(TrashTutorialTest, DuringTheTutorialTheFloorStaysCleanWhateverTheTimeAway) {
  ASSERT_TRUE(BootIntoTutorial());
  // Both a saved count and five hours away would normally leave trash, so a clean floor here is
  // due to the tutorial.
  Json_UserData::instance->UserData->UserData_Trash_Count = 7;
  TimeManager::instance->offline_time = 18000;
  ItemManager::instance->Initialize_Trash();
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Trash_Count), 0);
  for (auto* piece : Pooling_Item::instance->List_Item_Trash) EXPECT_FALSE(piece->activeSelf());
}

}  // namespace
