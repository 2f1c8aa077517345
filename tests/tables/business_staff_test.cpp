// The business staff table's own operations and the business staff formulas.
#include "playerdata/PlayerDataFixture.h"
#include "tables/CalcurationBusinessStaff.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

namespace {

// Each test starts from a parsed table whose first save has already gone through, because the
// constructor settles after parsing. Writes counted later in a test therefore belong to that test
// and not to the setup.
class BusinessStaffTest : public PlayerDataTest {
 protected:
  Json_Staff_Business* table = nullptr;
  BusinessStaffTest() {
    table = AddTable<Json_Staff_Business>();
    table->Parsing_Json_Staff_Business();
    Settle();
  }
  // Reads the levels back from storage, not from the table's rows, so call Settle first or a
  // pending write is missed. A missing member comes back as -9, which no level from 1 to 20 can
  // match. The result stays in a local because the loop walks rows that live inside it.
  std::vector<int> SavedLevels() {
    std::vector<int> out;
    auto saved = Saved("Staff_Business");
    for (const auto& row : *saved) out.push_back(row.value("Staff_Business_lv", -9));
    return out;
  }
};

}  // namespace

TEST_F(BusinessStaffTest, ShipsTheFiveRolesInIdOrderWithTheWigRoleLocked) {
  ASSERT_EQ(table->List_Business_Staff.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    const auto& row = *table->List_Business_Staff[k];
    EXPECT_EQ(row.index, 10 + k);
    EXPECT_GE(row.Staff_Business_lv, 1);
    EXPECT_TRUE(row.Staff_Business_work == 0 || row.Staff_Business_work == 1);
    // State 0 is locked and 1 is free to hire. Only position 4, id 14, starts locked.
    EXPECT_EQ(row.Staff_Business_get, k == 4 ? 0 : 1);
  }
}

TEST_F(BusinessStaffTest, CountsOnlyHiredRolesAndTheDeveloperMenuHiresThemAll) {
  EXPECT_EQ(table->Count_Dictionary_Business(), 0) << "free to hire is not hired";
  // State 2 means hired. The three 2s give a count of 3, while the 1 and the 0 add nothing. The
  // states are set straight on the rows, so the count is taken from memory and needs no save.
  const int states[] = {2, 1, 2, 0, 2};
  for (int k = 0; k < 5; ++k) table->List_Business_Staff[k]->Staff_Business_get = states[k];
  EXPECT_EQ(table->Count_Dictionary_Business(), 3);
  // Starts from the mixed states above, so the locked role at position 3 and the free one at
  // position 1 must both jump to 2.
  table->Cheat_GetAll();
  Settle();
  EXPECT_EQ(table->Count_Dictionary_Business(), 5);
  auto saved = Saved("Staff_Business");
  for (const auto& row : *saved) EXPECT_EQ(row.value("Staff_Business_get", -9), 2);
}

TEST_F(BusinessStaffTest, ATypedLevelIsHeldWithinOneToTwentyAndSaved) {
  // Levels 1 and 20 are the ends of the range and pass without a log line, while 0 and 35 are
  // moved to the nearest end and logged. Position 0 comes up twice, 7 and then 1, which shows that
  // a level can also be lowered.
  struct {
    int position, typed, kept;
    bool logged;
  } cases[] = {{0, 7, 7, false}, {1, 20, 20, false}, {2, 35, 20, true},
               {3, 0, 1, true},  {4, -6, 1, true},   {0, 1, 1, false}};
  for (const auto& c : cases) {
    // Without this the "out of range" line from an earlier case would still be found, and the last
    // case, which expects none, would fail.
    plat::Log::Clear();
    table->Cheat_Set_Level(c.position, c.typed);
    Settle();
    EXPECT_EQ(table->List_Business_Staff[c.position]->Staff_Business_lv, c.kept) << c.typed;
    EXPECT_EQ(SavedLevels()[c.position], c.kept) << c.typed;
    EXPECT_EQ(plat::Log::Contains("out of range"), c.logged) << c.typed;
  }
}

TEST_F(BusinessStaffTest, ALevelForAPositionWithoutARoleChangesAndWritesNothing) {
  // Taken after the fixture's own save. The second reading comes after Settle, so a write that was
  // only queued would be counted too.
  const int writes = Updates();
  // -1 and 5 lie just outside the valid positions 0 to 4, and 40 lies far past them.
  for (int position : {-1, 5, 40}) table->Cheat_Set_Level(position, 3);
  Settle();
  EXPECT_EQ(Updates(), writes);
  EXPECT_EQ(SavedLevels(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(plat::Log::Contains("No business staff at position 5"));
}

TEST(BusinessFormulas, TimesHonorAndPricesByRoleAtTheFirstAMiddleAndTheTopLevel) {
  // The rows follow simple curves that help when adding one. Role 10 has work 20 + 10 * lv, rest
  // 180 - 5 * lv, honor 3 * lv and upgrade time 200 * lv * (lv + 2), so level 10 gives 120, 130,
  // 30 and 24000. Role 14's price is 40000 + 15000 * lv * (lv - 1), which is 130000 at level 3.
  struct {
    int id, lv;
    double work, rest;
    int honor;
    double upgradeTime;
    int upgradePrice;
  } cases[] = {
      {10, 1, 30, 175, 3, 600, 1500},
      {10, 10, 120, 130, 30, 24000, 271500},
      {10, 20, 220, 80, 60, 88000, 1141500},
      {11, 1, 30, 175, 5, 1800, 3000},
      {11, 2, 35, 170, 10, 4200, 15000},
      {11, 20, 125, 80, 100, 150000, 2283000},
      {12, 1, 40, 350, 8, 3000, 12000},
      {12, 2, 55, 335, 15, 6800, 30000},
      {12, 10, 175, 215, 71, 66000, 822000},
      {12, 20, 325, 65, 141, 212000, 3432000},
      {13, 1, 60, 300, 12, 4500, 27000},
      {13, 20, 250, 110, 164, 261000, 4587000},
      {14, 1, 30, 175, 13, 6000, 40000},
      {14, 2, 35, 170, 23, 13000, 70000},
      {14, 3, 40, 165, 33, 21000, 130000},
      {14, 19, 120, 85, 193, 285000, 5170000},
      {14, 20, 125, 80, 203, 310000, 5740000},
      // Any other id: the work and rest of the last row, the growth of the counter role.
      {9, 1, 30, 175, 3, 600, 1500},
      {15, 10, 75, 130, 30, 24000, 271500},
  };
  // The times are whole numbers that a double holds exactly, so plain equality is enough here.
  for (const auto& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id) + " lv " + std::to_string(c.lv));
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessWorkTime(c.id, c.lv), c.work);
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessRestTime(c.id, c.lv), c.rest);
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessHonor(c.id, c.lv), c.honor);
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(c.id, c.lv), c.upgradeTime);
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(c.id, c.lv), c.upgradePrice);
  }
}

TEST(BusinessFormulas, PromoteTimeAndWigCraftBonusesByLevel) {
  // Promote time falls by 4 a level from 120, and the craft maximum is the level plus 2. The
  // multiple craft bonus is 1 + lv / 5 in whole numbers, so it stays 1 at level 4, turns 2 at
  // level 5 and is still 4 at level 19.
  struct {
    int lv;
    double promote;
    int craftMaximum, multipleCraft;
  } cases[] = {{1, 120, 3, 1}, {4, 108, 6, 1}, {5, 104, 7, 2}, {10, 84, 12, 3}, {19, 48, 21, 4}, {20, 44, 22, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessPromoteTime(c.lv), c.promote) << c.lv;
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessCraftMaximum(c.lv), c.craftMaximum) << c.lv;
    EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessMultipleCraft(c.lv), c.multipleCraft) << c.lv;
  }
}

TEST(BusinessFormulas, NoLevelGivesATimeAGaugeCouldDivideByZero) {
  // Covers two unknown ids on either side of the roles 10 to 14, and levels on both sides of 1 to
  // 20. Rest time is the one to watch at high levels: role 12 follows 365 - 15 * lv, which would
  // reach -10 at level 25 if the level were not held.
  for (int id = 8; id <= 16; ++id) {
    for (int lv = -3; lv <= 25; ++lv) {
      SCOPED_TRACE("id " + std::to_string(id) + " lv " + std::to_string(lv));
      EXPECT_GT(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(id, lv), 0.0);
      EXPECT_GT(CalcurationBusinessStaff::CalcurationBusinessWorkTime(id, lv), 0.0);
      EXPECT_GT(CalcurationBusinessStaff::CalcurationBusinessRestTime(id, lv), 0.0);
      EXPECT_GT(CalcurationBusinessStaff::CalcurationBusinessPromoteTime(lv), 0.0);
    }
  }
  // Out-of-range levels read as the nearest real one.
  EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(10, 0), 600.0);
  EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(10, -2), 600.0);
  // Level 25 gives the price that role 14 has at level 20.
  EXPECT_EQ(CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(14, 25), 5740000);
}
