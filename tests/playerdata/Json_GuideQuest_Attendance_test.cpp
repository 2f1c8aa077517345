// The guide-quest chain's saved progress and the attendance sheet's day rules.
#include "PlayerDataFixture.h"
#include "playerdata/Json_Attendance.h"
#include "playerdata/Json_GuideQuest.h"

namespace {

// Builds a sheet with one row per flag. Indexes start at 1, and a comma goes only before the
// second and later rows, so {1, 0} gives rows 1 and 2 with Attend_Reward_Get 1 and 0, and an empty
// vector gives "[]".
std::string Sheet(const std::vector<int>& flags) {
  std::string s = "[";
  for (size_t i = 0; i < flags.size(); ++i)
    s += (i ? "," : "") + std::string("{\"index\":") + std::to_string(i + 1) +
         ",\"Attend_Reward_Get\":" + std::to_string(flags[i]) + ",\"Attend_Reward_Day\":0}";
  return s + "]";
}

std::vector<int> Flags(const Json_Attendance& t) {
  std::vector<int> out;
  for (auto& d : t.List_AttendData) out.push_back(d->Attend_Reward_Get);
  return out;
}

}  // namespace

using AttendanceTest = PlayerDataTest;
using GuideQuestTest = PlayerDataTest;

// Get_CurAttend is the zero-based position of the first row whose flag is 0: {1, 1, 0, ...} gives
// 2. With no such row it gives 0. Reset_Attend clears the flags and uploads only when no unclaimed
// day is left, and an empty sheet counts as such, so it uploads "[]".
TEST_F(AttendanceTest, TodayIsTheFirstUnclaimedDayAndANewSheetNeedsAFullOne) {
  struct Case {
    std::vector<int> claimed;
    int today;
    std::vector<int> afterReset;
    bool uploads;
  };
  const Case cases[] = {
      {{1, 1, 0, 0, 0, 0, 0}, 2, {1, 1, 0, 0, 0, 0, 0}, false},
      {{0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0}, false},
      {{1, 1, 1, 1, 1, 1, 0}, 6, {1, 1, 1, 1, 1, 1, 0}, false},
      {{1, 1, 1, 1, 1, 1, 1}, 0, {0, 0, 0, 0, 0, 0, 0}, true},
      {{}, 0, {}, true},
  };
  // One table serves all the cases, so each parse has to replace the rows and flags that the case
  // before it left behind.
  auto* table = AddTable<Json_Attendance>();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.claimed));
    ShipResource("00_Json/JsonData_24_Attend_Reward", Sheet(c.claimed));
    table->Parsing_Json_AttendData();
    // Work started by the parse finishes here, so that SaveHeld below measures the reset alone.
    Settle();
    EXPECT_EQ(table->Get_CurAttend(), c.today);
    EXPECT_EQ(SaveHeld("AttendData", [&] { table->Reset_Attend(); }), c.uploads);
    EXPECT_EQ(Flags(*table), c.afterReset);
    if (c.uploads) {
      EXPECT_EQ(Saved("AttendData")->dump(), plat::ParseJson(Sheet(c.afterReset))->dump());
    }
  }
}

TEST_F(AttendanceTest, AShortSavedSheetCoversOnlyItsOwnDays) {
  ShipResource("00_Json/JsonData_24_Attend_Reward", Sheet({0, 0, 0, 0, 0, 0, 0}));
  // Three saved rows against seven shipped ones: days 1 to 3 take the saved flag 1 and days 4 to 7
  // keep the shipped 0, which makes position 3 the current day.
  Poke("AttendData", Sheet({1, 1, 1}));
  auto* table = AddTable<Json_Attendance>();
  table->OnGetUserData();
  Settle();
  EXPECT_EQ(Flags(*table), (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(table->Get_CurAttend(), 3);
}

TEST_F(AttendanceTest, ShippedSheetIsSevenUnclaimedDays) {
  auto* table = AddTable<Json_Attendance>();
  table->Parsing();
  EXPECT_EQ(Flags(*table), std::vector<int>(7, 0));
}

TEST_F(GuideQuestTest, SavedProgressLeavesTheFirstUnclearedQuestCurrentAndKeepsShippedTexts) {
  auto* table = AddTable<Json_GuideQuest>();
  // The saved rows are out of order and 103 is left out. 102 carries a name that must not replace
  // the shipped one, and 999 matches no shipped quest, so the list must stay at ten rows.
  Poke("GuideQuest",
       "[{\"index\":102,\"Guide_Now_Value\":0,\"Guide_Clear_Check\":1,\"Guide_Name\":\"hacked\"},"
       "{\"index\":100,\"Guide_Now_Value\":0,\"Guide_Clear_Check\":1},"
       "{\"index\":101,\"Guide_Now_Value\":0,\"Guide_Clear_Check\":1},"
       "{\"index\":104,\"Guide_Now_Value\":7,\"Guide_Clear_Check\":0},"
       "{\"index\":999,\"Guide_Now_Value\":5,\"Guide_Clear_Check\":1}]");
  table->OnGetUserData();
  Settle();
  auto& list = table->List_GuideQuest;
  ASSERT_EQ(list.size(), 10u);
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(int(list[i]->index), 100 + int(i));
  // 100, 101 and 102 are cleared by the save. 103 has no saved row and stays uncleared, so it
  // comes first even though 104 already holds a progress of 7.
  auto current = std::find_if(list.begin(), list.end(), [](auto& q) { return q->Guide_Clear_Check == 0; });
  ASSERT_NE(current, list.end());
  EXPECT_EQ(int((*current)->index), 103);
  EXPECT_EQ(int(list[4]->Guide_Now_Value), 7);
  EXPECT_EQ(list[2]->Guide_Name.Get(), "Guide_Quest_102_Name");

  table->Save_Json_GuideQuest();
  Settle();
  auto saved = Saved("GuideQuest");
  ASSERT_TRUE(saved);
  // Only these three keys are written, in this order. Position 4 holds 104 because the list runs
  // from 100 upwards.
  EXPECT_EQ((*saved)[4].dump(), "{\"index\":104,\"Guide_Now_Value\":7,\"Guide_Clear_Check\":0}");
}

// Nothing is stored under GuideQuest here, so the load finds no progress, falls back to the ten
// shipped rows and saves them.
TEST_F(GuideQuestTest, AnEmptyAnswerResetsToTheShippedChainAndUploadsIt) {
  auto* table = AddTable<Json_GuideQuest>();
  table->OnGetUserData();
  Settle();
  auto saved = Saved("GuideQuest");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), 10u);
  for (auto& row : *saved) EXPECT_EQ(row["Guide_Clear_Check"], 0);
  // Targets the guide screens measure: flags of one, two staff, twenty promotions, thirty churu.
  EXPECT_EQ(int(table->List_GuideQuest[2]->Guide_Clear_Value), 2);
  EXPECT_EQ(int(table->List_GuideQuest[4]->Guide_Clear_Value), 20);
  EXPECT_EQ(int(table->List_GuideQuest[9]->Guide_Clear_Value), 30);
  for (auto& q : table->List_GuideQuest) {
    EXPECT_GE(int(q->Guide_Reward_Kind), 0);
    EXPECT_LE(int(q->Guide_Reward_Kind), 2);
  }
}
