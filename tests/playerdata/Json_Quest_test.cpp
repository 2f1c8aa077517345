// Achievement and daily quest counting by type code, the daily open rule and the daily draw.
#include "PlayerDataFixture.h"
#include "core/TimeManager.h"
#include "platform/random.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "progression/QuestManager.h"

namespace {

// Makes one shipped achievement row. The rewards and the text are fixed because the tests here
// look only at type, count, target and claim state.
std::string Achievement(int index, int type, int count, int max, int complete) {
  return "{\"index\":" + std::to_string(index) + ",\"Achievement_Quest_Type\":" + std::to_string(type) +
         ",\"Achievement_Quest_Count\":" + std::to_string(count) +
         ",\"Achievement_Quest_Max_Count\":" + std::to_string(max) +
         ",\"Achievement_Quest_Reward\":0,\"Achievement_Quest_Reward_Value\":1,\"Achievement_Quest_Reward_Ad\":0,"
         "\"Achievement_Quest_Complete\":" +
         std::to_string(complete) + ",\"Achievement_Quest_Content\":\"k\"}";
}

// Makes one shipped daily row. open is the shipped open flag, and requireHonor is the honor at
// which a row shipped closed opens during a parse.
std::string Daily(int index, int type, int open, int requireHonor, int count, int max, int accept, int complete) {
  return "{\"index\":" + std::to_string(index) + ",\"Daily_Quest_Type\":" + std::to_string(type) +
         ",\"Daily_Quest_Require_Open\":0,\"Daily_Quest_Require_Open_Value\":" + std::to_string(requireHonor) +
         ",\"Daily_Quest_Open\":" + std::to_string(open) + ",\"Daily_Quest_Count\":" + std::to_string(count) +
         ",\"Daily_Quest_Max_Count\":" + std::to_string(max) + ",\"Daily_Quest_Accept\":" + std::to_string(accept) +
         ",\"Daily_Quest_Reward_Type\":0,\"Daily_Quest_Reward_Value\":1,\"Daily_Quest_Complete\":" +
         std::to_string(complete) + ",\"Daily_Quest_Content\":\"k\"}";
}

class QuestTest : public PlayerDataTest {
 protected:
  Json_UserData* users = nullptr;
  // Creates the user table once and then swaps in a new Data_User on each call, so nothing but the
  // given honor carries over between cases.
  void SetHonor(double honor) {
    if (!users) users = AddTable<Json_UserData>();
    users->UserData = std::make_shared<Data_User>();
    users->UserData->UserData_Honor = honor;
  }
};

}  // namespace

// A count goes in full to every unclaimed row of its type, and each row stops at its own target.
// isComplete means that some row has reached its target and is not yet claimed.
TEST_F(QuestTest, CountAchievementAdvancesEveryTierOfTheTypeUpToItsTarget) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> counts;  // (type, amount), in order
    std::vector<int> expected;                // counts of rows 1000, 1001, 1002, 1003
    bool waiting;                             // isComplete afterwards
  };
  // With {1, 1500}, row 1000 stops at 1000 and row 1001 holds 1500. Another 9000 would make 10500,
  // so row 1001 stops at 10000. Row 1003 ships full and already claimed, which is why it shows 10
  // throughout and does not raise isComplete by itself.
  const Case cases[] = {
      {"tiers stop at their own targets", {{1, 1500}}, {1000, 1500, 0, 10}, true},
      {"a further count fills the next tier", {{1, 1500}, {1, 9000}}, {1000, 10000, 0, 10}, true},
      {"below every target", {{1, 999}}, {999, 999, 0, 10}, false},
      {"another type only", {{5, 3}}, {0, 0, 3, 10}, false},
      {"a type no row has", {{18, 7}}, {0, 0, 0, 10}, false},
      {"a claimed row stays at its target", {{7, 5}}, {0, 0, 0, 10}, false},
  };
  ShipResource("00_Json/JsonData_19_Achievement_Quest",
               "[" + Achievement(1000, 1, 0, 1000, 0) + "," + Achievement(1001, 1, 0, 10000, 0) + "," +
                   Achievement(1002, 5, 0, 10, 0) + "," + Achievement(1003, 7, 10, 10, 1) + "]");
  auto* table = AddTable<Json_Achievement_Quest>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsing again restores the shipped counts, so each case starts from 0, 0, 0, 10 and not from
    // the result of the one before.
    table->Parsing_Json_Achievement_Quest();
    Settle();
    const bool held = SaveHeld("Quest_Achievement", [&] {
      for (auto [type, amount] : c.counts) table->Count_Achievement(type, amount);
    });
    std::vector<int> got;
    for (auto& row : table->List_Achievement_Quest) got.push_back(row->Achievement_Quest_Count);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(table->isComplete, c.waiting);
    EXPECT_TRUE(held) << "every count saves, also when nothing changed";
    auto saved = Saved("Quest_Achievement");
    ASSERT_TRUE(saved);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ((*saved)[i]["Achievement_Quest_Count"], got[i]);
  }
}

// isComplete is a stored result. Setting the claim flag on a row does not change it until
// Check_Complete goes over the rows again.
TEST_F(QuestTest, AClaimClearsTheWaitingMarkAtTheNextCheck) {
  ShipResource("00_Json/JsonData_19_Achievement_Quest", "[" + Achievement(1000, 0, 0, 1, 0) + "]");
  auto* table = AddTable<Json_Achievement_Quest>();
  table->Parsing();
  // The target is 1, so a single count fills the row and raises the mark.
  table->Count_Achievement(0, 1);
  EXPECT_TRUE(table->isComplete);
  table->List_Achievement_Quest[0]->Achievement_Quest_Complete = 1;
  table->Check_Complete();
  EXPECT_FALSE(table->isComplete);
}

TEST_F(QuestTest, SavedAchievementProgressMatchesByIndexAndSorts) {
  ShipResource("00_Json/JsonData_19_Achievement_Quest",
               "[" + Achievement(1000, 1, 0, 100, 0) + "," + Achievement(1001, 1, 0, 200, 0) + "]");
  // Only 1001 has usable progress. 4242 matches no shipped row and is dropped, 1000 keeps its
  // shipped count of 0, and the target of 200 comes from the shipped row because the saved one
  // does not hold it.
  Poke("Quest_Achievement",
       "[{\"index\":1001,\"Achievement_Quest_Count\":150,\"Achievement_Quest_Complete\":0},"
       "{\"index\":4242,\"Achievement_Quest_Count\":9,\"Achievement_Quest_Complete\":1}]");
  auto* table = AddTable<Json_Achievement_Quest>();
  table->OnGetUserData();
  Settle();
  ASSERT_EQ(table->List_Achievement_Quest.size(), 2u);
  EXPECT_EQ(int(table->List_Achievement_Quest[0]->Achievement_Quest_Count), 0);
  EXPECT_EQ(int(table->List_Achievement_Quest[1]->Achievement_Quest_Count), 150);
  EXPECT_EQ(int(table->List_Achievement_Quest[1]->Achievement_Quest_Max_Count), 200);
}

// A row counts only if its type matches, its accept flag is 1 and it is not yet claimed. Unlike
// achievements, rows of the same type can therefore differ after one count.
TEST_F(QuestTest, CountDailyQuestAdvancesOnlyDrawnUnclaimedRowsOfTheType) {
  struct Case {
    const char* name;
    int type, amount;
    std::vector<int> expected;  // counts of rows 100 to 104
    bool waiting;
  };
  // Rows 101, 102 and 103 all have type 2. With an amount of 500, 101 is drawn and stops at 300,
  // 102 is not drawn and stays at 0, and 103 is already claimed and stays at 300. The full row 103
  // does not raise isComplete, as the cases expecting false show.
  const Case cases[] = {
      {"a drawn row is clamped at its target", 2, 500, {0, 300, 0, 300, 0}, true},
      {"below the target", 2, 120, {0, 120, 0, 300, 0}, false},
      {"a type whose only row is not drawn", 4, 3, {0, 0, 0, 300, 0}, false},
      {"a type no row has", 9, 3, {0, 0, 0, 300, 0}, false},
      {"the all-dailies row is not counted", 0, 3, {0, 0, 0, 300, 0}, false},
  };
  // The parse compares honor with each row's requirement, so the user data has to be in place
  // before the daily table is read.
  SetHonor(0);
  ShipResource("00_Json/JsonData_99_Daily_Quest_List",
               "[" + Daily(100, 0, 1, 0, 0, 5, 0, 0) + "," + Daily(101, 2, 1, 0, 0, 300, 1, 0) + "," +
                   Daily(102, 2, 1, 0, 0, 300, 0, 0) + "," + Daily(103, 2, 1, 0, 300, 300, 1, 1) + "," +
                   Daily(104, 4, 1, 0, 0, 5, 0, 0) + "]");
  auto* table = AddTable<Json_Daily_Quest>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table->Parsing_Json_Daily_Quest();
    Settle();
    // The save is expected in every case, including those where no row moves.
    EXPECT_TRUE(SaveHeld("Quest_Daily", [&] { table->Count_DailyQuest(c.type, c.amount); }));
    std::vector<int> got;
    for (auto& row : table->List_Daily_Quest) got.push_back(row->Daily_Quest_Count);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(table->isComplete, c.waiting);
  }
}

// The open flag is worked out from the shipped row and the current honor on each load. It is not
// restored from the save.
TEST_F(QuestTest, HonorOpensDailyRowsAtEveryParseAndSavedRowsNeverDo) {
  struct Case {
    double honor;
    int closedRowOpen;
  };
  // Row 101 needs 100 honor, and exactly 100.0 is enough while 99.9 is not. The honor falls from
  // case to case, so a row opened in the first pass must be closed again in the second.
  const Case cases[] = {{100.0, 1}, {99.9, 0}, {0.0, 0}};
  ShipResource("00_Json/JsonData_99_Daily_Quest_List", "[" + Daily(100, 0, 0, 0, 0, 5, 0, 0) + "," +
                                                           Daily(101, 1, 0, 100, 0, 5, 0, 0) + "," +
                                                           Daily(102, 1, 1, 500, 0, 5, 0, 0) + "]");
  // A saved open flag is not part of the save record and must be ignored.
  Poke("Quest_Daily", "[{\"index\":101,\"Daily_Quest_Open\":1,\"Daily_Quest_Count\":2}]");
  auto* table = AddTable<Json_Daily_Quest>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.honor);
    SetHonor(c.honor);
    // Each pass loads the saved record again, so the count of 2 has to come back whether or not
    // the row is open.
    table->OnGetUserData();
    Settle();
    EXPECT_EQ(int(table->List_Daily_Quest[1]->Daily_Quest_Open), c.closedRowOpen);
    EXPECT_EQ(int(table->List_Daily_Quest[1]->Daily_Quest_Count), 2);
    // Row 102 asks for 500 honor, which no case reaches, but it ships open and the honor check
    // must not close it.
    EXPECT_EQ(int(table->List_Daily_Quest[2]->Daily_Quest_Open), 1) << "shipped open stays open";
  }
}

// A draw happens on a new day or when forced by the argument 1. It sets counts and claims back to
// 0, clears the old accept flags and accepts five random open rows. Row 0 takes part in the reset
// but not in the draw.
TEST_F(QuestTest, TheDrawResetsTheDayAndAcceptsFiveOpenRows) {
  SetHonor(0);
  // Row 0 and seven open rows, one closed row; yesterday's progress everywhere.
  std::string rows = "[" + Daily(100, 0, 1, 0, 4, 5, 1, 1);
  for (int i = 1; i <= 7; ++i) rows += "," + Daily(100 + i, 1, 1, 0, 3, 5, 1, 1);
  rows += "," + Daily(108, 1, 0, 1000, 3, 5, 1, 1) + "]";
  ShipResource("00_Json/JsonData_99_Daily_Quest_List", rows);
  auto* daily = AddTable<Json_Daily_Quest>();
  auto* quests = rt.CreateObject("quests")->AddComponent<QuestManager>();
  auto* time = rt.CreateObject("time")->AddComponent<TimeManager>();

  daily->Parsing_Json_Daily_Quest();
  Settle();
  // With no new day and the argument 0, the call must return before touching the rows or the
  // backend, so the count of 3 below is still yesterday's.
  time->Change_Day = false;
  const int updates = Updates();
  quests->Accept_DailyQuest(0);
  Settle();
  EXPECT_EQ(Updates(), updates) << "no new day, not forced: nothing happens";
  EXPECT_EQ(int(daily->List_Daily_Quest[3]->Daily_Quest_Count), 3);

  std::vector<int> timesDrawn(9, 0);
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // A fixed seed for each round makes the draws repeatable. Even seeds go through the new-day
    // path with argument 0, and odd seeds force the draw while Change_Day is false, so both paths
    // get 30 rounds.
    plat::Random::Seed(seed);
    time->Change_Day = seed % 2 == 0;
    quests->Accept_DailyQuest(seed % 2 == 0 ? 0 : 1);
    auto& list = daily->List_Daily_Quest;
    EXPECT_EQ(int(list[0]->Daily_Quest_Count), 0);
    EXPECT_EQ(int(list[0]->Daily_Quest_Complete), 0);
    EXPECT_EQ(int(list[0]->Daily_Quest_Accept), 1) << "the all-dailies row keeps its accept flag";
    int accepted = 0;
    for (size_t i = 1; i < list.size(); ++i) {
      EXPECT_EQ(int(list[i]->Daily_Quest_Count), 0);
      EXPECT_EQ(int(list[i]->Daily_Quest_Complete), 0);
      if (list[i]->Daily_Quest_Accept == 1) ++accepted, ++timesDrawn[i];
    }
    // The rows ship with every accept flag set, and each round follows another draw. More than
    // five here would mean that old flags were not cleared first.
    EXPECT_EQ(accepted, 5);
    EXPECT_EQ(int(list[8]->Daily_Quest_Accept), 0) << "a closed row is never drawn";
  }
  // Five of seven rows in 60 rounds gives about 43 draws per row. The limit of 20 leaves room for
  // chance but still catches a row that is skipped or strongly disfavoured.
  for (int i = 1; i <= 7; ++i) EXPECT_GT(timesDrawn[i], 20) << "row " << i << " drawn about 5 in 7 times";
  Settle();
  auto saved = Saved("Quest_Daily");
  ASSERT_TRUE(saved);
  int savedAccepted = 0;
  for (auto& row : *saved) savedAccepted += row["Daily_Quest_Accept"].get<int>();
  EXPECT_EQ(savedAccepted, 6);  // five drawn and the all-dailies row
}

// With three candidates the draw has to stop when they run out, without waiting for a fifth. Row 0
// shipped with accept 0 and keeps it, so it is not used to make up the number.
TEST_F(QuestTest, FewerThanFiveOpenRowsAreAllDrawn) {
  SetHonor(0);
  ShipResource("00_Json/JsonData_99_Daily_Quest_List",
               "[" + Daily(100, 0, 1, 0, 0, 5, 0, 0) + "," + Daily(101, 1, 1, 0, 0, 5, 0, 0) + "," +
                   Daily(102, 1, 1, 0, 0, 5, 0, 0) + "," + Daily(103, 1, 1, 0, 0, 5, 0, 0) + "]");
  auto* daily = AddTable<Json_Daily_Quest>();
  auto* quests = rt.CreateObject("quests")->AddComponent<QuestManager>();
  daily->Parsing();
  // Forced with 1, because this test sets up no new day.
  quests->Accept_DailyQuest(1);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(int(daily->List_Daily_Quest[i]->Daily_Quest_Accept), 1);
  EXPECT_EQ(int(daily->List_Daily_Quest[0]->Daily_Quest_Accept), 0);
}

// Counting works by type code, so a code without a shipped row would advance nothing. Achievements
// use the codes 0 to 18 and dailies 0 to 9.
TEST_F(QuestTest, ShippedQuestTablesCoverEveryTypeCode) {
  SetHonor(0);
  auto* ach = AddTable<Json_Achievement_Quest>();
  auto* daily = AddTable<Json_Daily_Quest>();
  ach->Parsing();
  daily->Parsing();
  std::set<int> achTypes, dailyTypes;
  for (auto& r : ach->List_Achievement_Quest) achTypes.insert(r->Achievement_Quest_Type);
  for (auto& r : daily->List_Daily_Quest) dailyTypes.insert(r->Daily_Quest_Type);
  for (int t = 0; t <= 18; ++t) EXPECT_TRUE(achTypes.count(t)) << "achievement type " << t;
  for (int t = 0; t <= 9; ++t) EXPECT_TRUE(dailyTypes.count(t)) << "daily type " << t;
  int openAtStart = 0;
  // Starts at 1 because row 0 is not part of the draw. Honor is 0 here, so the sum holds just the
  // rows a new player can be given.
  for (size_t i = 1; i < daily->List_Daily_Quest.size(); ++i)
    openAtStart += daily->List_Daily_Quest[i]->Daily_Quest_Open;
  EXPECT_GE(openAtStart, 5) << "a new player draws five dailies";
  EXPECT_EQ(int(daily->List_Daily_Quest[0]->index), 100);
}
