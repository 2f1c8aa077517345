/*
 * Checks the massage skill table from load to queries. Most tests go through Make, which ships
 * rows if given any, adds the table and runs the player's read to its end. The last test parses
 * shipped rows directly, with no player read, to try many level and experience pairs. Learned
 * skills are counted through Skill_massage_get, while the upgrade check looks at level and
 * experience.
 */
#include "tables/Json_Skill_Massage.h"

#include "playerdata/PlayerDataFixture.h"

namespace {

// Level, learned flag, experience and honor are what the tests vary; the rest is filler, apart
// from the name, which follows the index (1002 gives "S1002").
std::string Skill(int index, int lv, int get, int exp, int honor = 0) {
  const std::string id = std::to_string(index);
  return "{\"index\":" + id + ",\"Skill_massage_lv\":" + std::to_string(lv) +
         ",\"Skill_massage_honor\":" + std::to_string(honor) +
         ",\"Skill_massage_buy\":100,\"Skill_massage_open\":0,\"Skill_massage_get\":" + std::to_string(get) +
         ",\"Skill_massage_exp\":" + std::to_string(exp) + ",\"Skill_massage_notice\":0,\"Skill_Massage_name\":\"S" +
         id +
         "\",\"Skill_Massage_content\":\"c\",\"Skill_Massage_field_01\":\"1\",\"Skill_Massage_field_02\":\"2\","
         "\"Skill_Massage_field_03\":\"3\",\"Skill_Massage_field_04\":\"4\",\"Skill_Massage_field_05\":\"5\"}";
}

std::vector<int> Indexes(const List<Data_Skill_Massage>& list) {
  std::vector<int> out;
  for (auto& row : list) out.push_back(row->index);
  return out;
}

class SkillMassageTest : public PlayerDataTest {
 protected:
  Json_Skill_Massage* table = nullptr;
  // With null no rows are put in place here, and the table must come up with its 28 usual skills,
  // 1000 to 1027. A saved value has to be poked before this call, because the read happens inside
  // it.
  void Make(const std::string* shipped = nullptr) {
    if (shipped) ShipResource("00_Json/JsonData_07_skill_massage", *shipped);
    table = AddTable<Json_Skill_Massage>();
    table->OnGetUserData();
    Settle();
  }
};

}  // namespace

TEST_F(SkillMassageTest, NewShopKnowsEveryFormulaSkillAndHasLearnedNone) {
  Make();
  std::vector<int> ids;
  for (int id = 1000; id <= 1027; ++id) ids.push_back(id);
  EXPECT_EQ(Indexes(table->List_Skill_Massage), ids);
  EXPECT_EQ(table->Count_MassageSkill(), 0);
  auto saved = Saved("Skill_Massage");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[0].dump(), R"({"index":1000,"Skill_massage_lv":1,"Skill_massage_open":0,"Skill_massage_get":0,)"
                                R"("Skill_massage_exp":0,"Skill_massage_notice":0})");

  table->GetAll_Skill();
  Settle();
  EXPECT_EQ(table->Count_MassageSkill(), 28);
  // Fetched again because the earlier value was taken before GetAll_Skill.
  saved = Saved("Skill_Massage");
  for (auto& row : *saved) {
    EXPECT_EQ(row["Skill_massage_open"].get<int>(), 1);
    EXPECT_EQ(row["Skill_massage_get"].get<int>(), 1);
    // Learning everything leaves the level at 1.
    EXPECT_EQ(row["Skill_massage_lv"].get<int>(), 1);
  }
}

TEST_F(SkillMassageTest, LoadSortsByIndexAndTakesThresholdsFromTheShippedTable) {
  const std::string shipped = "[" + Skill(1002, 1, 0, 0, 80) + "," + Skill(1000, 1, 0, 0, 5) + "]";
  // The saved honor of 1 is there to be ignored: level, experience and flags come from the save,
  // but honor must stay at the shipped 80.
  Poke("Skill_Massage", R"([{"index":1002,"Skill_massage_lv":4,"Skill_massage_open":1,"Skill_massage_get":1,
                            "Skill_massage_exp":12,"Skill_massage_notice":1,"Skill_massage_honor":1}])");
  Make(&shipped);
  // The shipped rows come as 1002, 1000, and the save names only 1002; 1000 must still be present
  // and sort first.
  ASSERT_EQ(Indexes(table->List_Skill_Massage), (std::vector<int>{1000, 1002}));
  const auto& learned = *table->List_Skill_Massage[1];
  EXPECT_EQ(int(learned.Skill_massage_lv), 4);
  EXPECT_EQ(int(learned.Skill_massage_exp), 12);
  EXPECT_EQ(int(learned.Skill_massage_honor), 80);
  EXPECT_EQ(std::string(learned.Skill_Massage_name), "S1002");
  EXPECT_EQ(table->Count_MassageSkill(), 1);
}

TEST_F(SkillMassageTest, CountsOnlyLearnedSkills) {
  const std::string shipped = "[" + Skill(1000, 1, 1, 0) + "," + Skill(1001, 1, -1, 0) + "," + Skill(1002, 1, 0, 0) +
                              "," + Skill(1003, 1, 2, 0) + "]";
  Make(&shipped);
  // Only a flag of exactly 1 counts as learned, so the rows with -1, 0 and 2 add nothing.
  EXPECT_EQ(table->Count_MassageSkill(), 1);
}

TEST_F(SkillMassageTest, UpgradeableOnceAnySkillReachesItsExperienceCap) {
  struct Case {
    int id, lv, get, exp;
    bool upgradeable;
  };
  // Caps: 1000 at level 1 needs 30; 1013 at level 3 needs 83.
  const Case cases[] = {
      {1000, 1, 1, 30, true},  {1000, 1, 1, 29, false}, {1013, 3, 1, 83, true},
      {1013, 3, 1, 82, false}, {1013, 3, 0, 90, true},  // not yet learned still counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " lv " << c.lv << " exp " << c.exp);
    // Skill 1001 has no experience and is far from its cap, so the answer depends on the second
    // row alone.
    const std::string shipped = "[" + Skill(1001, 2, 1, 0) + "," + Skill(c.id, c.lv, c.get, c.exp) + "]";
    ShipResource("00_Json/JsonData_07_skill_massage", shipped);
    auto* t = AddTable<Json_Skill_Massage>();
    // Parses without a player read, so the levels and experience written into the shipped text are
    // used as they are.
    t->Parsing();
    EXPECT_EQ(t->Check_Upgradeable_MassageSkill(), c.upgradeable);
    // Takes this case's table out of the runtime before the next case adds its own.
    rt.Destroy(t->gameObject());
    rt.Step();
  }
}
