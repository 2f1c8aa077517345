/*
 * Checks the guest kinds: when they open, how meeting one is recorded, and how saved flags are
 * merged into the shipped catalogue. Opening a kind depends on other tables, so a test fills those
 * first, then ships guest rows built by Kind, parses them and calls Check_Open_Guest. Results are
 * checked in the rows in memory and, after Settle has let the writes finish, in what the back-end
 * holds.
 */
#include "playerdata/Json_Guest.h"

#include "PlayerDataFixture.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_UserData.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"

namespace {

// Zero means nothing is asked, though honor 0 still needs a player record to compare with. The
// field order matters, as one case fills all eight by position.
struct Requirements {
  int honor = 0, skill1 = 0, skill2 = 0, object1 = 0, object2 = 0, wig1 = 0, wig2 = 0, report = 0;
};

// Builds one shipped row as JSON text. Only the index, type, requirements and open flag vary;
// Guest_Get is 0, so each kind starts out as not met.
std::string Kind(int index, const Requirements& r, int open = 0, int type = 0) {
  auto n = [](int v) { return std::to_string(v); };
  return "{\"index\":" + n(index) + ",\"Guest_Size\":0,\"Guest_Type\":" + n(type) +
         ",\"Guest_Sprite_Num\":0,\"Guest_Massage_01\":1000,\"Guest_Massage_02\":1000,\"Guest_Massage_03\":1000,"
         "\"Guest_Add_Money\":\"5\",\"Guest_Time\":0.1,\"Guest_Require_Honor\":" +
         n(r.honor) + ",\"Guest_Require_Massage_01\":" + n(r.skill1) + ",\"Guest_Require_Massage_02\":" + n(r.skill2) +
         ",\"Guest_Require_Object_01\":" + n(r.object1) + ",\"Guest_Require_Object_02\":" + n(r.object2) +
         ",\"Guest_Require_Wig_01\":" + n(r.wig1) + ",\"Guest_Require_Wig_02\":" + n(r.wig2) +
         ",\"Guest_Require_Report\":" + n(r.report) + ",\"Guest_Open\":" + n(open) +
         ",\"Guest_Get\":0,\"Guest_Notice\":0,\"Guest_Story\":0,\"Guest_Name\":\"G\",\"Guest_Content\":\"C\","
         "\"Guest_Field_01\":\"1\",\"Guest_Field_02\":\"2\",\"Guest_Field_03\":\"null\",\"Guest_Field_04\":\"4\","
         "\"Guest_Field_05\":\"5\",\"Guest_Field_06\":\"6\",\"Guest_Field_07\":\"7\",\"Guest_Field_08\":\"8\"}";
}

class GuestTest : public PlayerDataTest {
 protected:
  Json_Guest* guests = nullptr;

  // The tables the requirements read, from their shipped rows: skill 1001
  // learned, objects 10100, 20200 and 30100 owned (bought, their writes not
  // yet confirmed), wig 100 learned, report 1000 granted, honor 9.5.
  void MakeRequirementTables() {
    auto* user = AddTable<Json_UserData>();
    user->Parsing();
    // Lies between two whole requirements: a kind asking for 9 opens and one asking for 10 does
    // not.
    user->UserData->UserData_Honor = 9.5;
    auto* skills = AddTable<Json_Skill_Massage>();
    skills->Parsing();
    for (auto& s : skills->List_Skill_Massage)
      if (s->index == 1001) s->Skill_massage_get = 1;
    auto* objects = AddTable<Json_MassageObject>();
    objects->Parsing();
    // Several rows may share an index, so each of them is marked as owned.
    for (auto& o : objects->Rows_With_Index(10100)) o->Massage_get = 1;
    auto* hair = AddTable<Json_Hair_Object>();
    hair->Parsing();
    for (auto& o : hair->Rows_With_Index(20200)) o->Hair_get = 1;
    auto* rest = AddTable<Json_Rest_Object>();
    rest->Parsing();
    for (auto& o : rest->Rows_With_Index(30100)) o->Restroom_get = 1;
    auto* wigs = AddTable<Json_Hair_Wig>();
    wigs->Parsing();
    for (auto& w : wigs->List_Hair_Wig)
      if (w->index == 100) w->Hair_Wig_Get = 1;
    auto* reports = AddTable<Json_Report>();
    reports->Parsing();
    reports->List_Report[0]->Report_Get = 1;
  }
  // The rows must be shipped before the table parses them. Settling at the end keeps writes caused
  // by loading out of the update counts a test takes later.
  void MakeGuests(const std::string& shipped) {
    ShipResource("00_Json/JsonData_13_Guest", shipped);
    guests = AddTable<Json_Guest>();
    guests->Parsing_Json_Guest();
    Settle();
  }
};

}  // namespace

// One kind per case, all opened by a single check, so a requirement that leaked from one row to
// the next would show up as a wrong flag.
TEST_F(GuestTest, KindOpensOnlyWhenAllEightRequirementsPass) {
  struct Case {
    const char* what;
    Requirements req;
    bool opens;
  };
  // Where a case fills both slots of a pair, one of them met is not enough: skill 1001 is learned
  // but 1002 is not, so that kind stays closed. Object ids choose their table by range, with 10100
  // a massage object, 20200 hair and 30100 rest; 40000 belongs to none and counts as not owned.
  const Case cases[] = {
      {"nothing required", {}, true},
      {"honor held", {.honor = 9}, true},
      {"honor above the player's", {.honor = 10}, false},
      {"learned skill", {.skill1 = 1001}, true},
      {"skill not learned", {.skill1 = 1001, .skill2 = 1002}, false},
      {"owned massage object", {.object2 = 10100}, true},
      {"object not owned", {.object1 = 10100, .object2 = 10200}, false},
      {"owned hair object", {.object1 = 20200}, true},
      {"hair object not owned", {.object1 = 20100}, false},
      {"owned rest object", {.object1 = 30100}, true},
      {"rest object not owned", {.object1 = 30101}, false},
      {"object outside every band", {.object1 = 40000}, false},
      {"learned wig", {.wig2 = 100}, true},
      {"wig not learned", {.wig1 = 100, .wig2 = 101}, false},
      {"granted report", {.report = 1000}, true},
      {"report not granted", {.report = 1001}, false},
      {"everything met at once", {9, 1001, 1001, 10100, 30100, 100, 100, 1000}, true},
  };
  MakeRequirementTables();
  std::string shipped = "[";
  // Indexes rise with the case number, so row i of the list is case i even if the table sorts its
  // rows.
  for (size_t i = 0; i < std::size(cases); ++i) shipped += (i ? "," : "") + Kind(2000 + int(i), cases[i].req);
  shipped += "," + Kind(2100, {.honor = 100}, 1) + "]";  // open already: never closed again
  MakeGuests(shipped);

  const int before = Updates();
  guests->Check_Open_Guest();
  Settle();
  int opened = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const auto& row = *guests->List_Guest_Normal[i];
    EXPECT_EQ(int(row.Guest_Open), cases[i].opens ? 1 : 0);
    EXPECT_EQ(plat::Log::Contains("Open Guest Id : " + std::to_string(int(row.index))), cases[i].opens);
    opened += cases[i].opens;
  }
  EXPECT_EQ(int(guests->List_Guest_Normal.back()->Guest_Open), 1);
  // Each opening saves; writes of one key fold while one is in flight, so the last one carries them all.
  EXPECT_GT(Updates(), before);
  auto saved = Saved("Guest");
  ASSERT_TRUE(saved);
  int savedOpen = 0;
  for (auto& row : *saved) savedOpen += row["Guest_Open"].get<int>();
  // Nine cases open and one kind was open from the start, so ten open flags are expected in the
  // save.
  EXPECT_EQ(savedOpen, opened + 1);
  // Only the index and the four progress flags are saved; names, prices and requirements come from
  // the shipped row.
  EXPECT_EQ((*saved)[0].dump(), R"({"index":2000,"Guest_Open":1,"Guest_Get":0,"Guest_Notice":0,"Guest_Story":0})");

  // A second check finds nothing new to open and must not write at all.
  const int after = Updates();
  guests->Check_Open_Guest();
  Settle();
  EXPECT_EQ(Updates(), after);
}

// No other table is made here, so each requirement lookup finds its table missing. That has to
// count as not met, and all three kinds stay closed.
TEST_F(GuestTest, WithoutThePlayerRecordOrItsTablesNothingButFreeKindsOpen) {
  MakeGuests("[" + Kind(2000, {}) + "," + Kind(2001, {.skill1 = 1001}) + "," + Kind(2002, {.report = 1000}) + "]");
  guests->Check_Open_Guest();
  EXPECT_EQ(int(guests->List_Guest_Normal[0]->Guest_Open), 0);  // even honor 0 needs the record
  EXPECT_EQ(int(guests->List_Guest_Normal[1]->Guest_Open), 0);
  EXPECT_EQ(int(guests->List_Guest_Normal[2]->Guest_Open), 0);
}

TEST_F(GuestTest, MeetingAKindMarksItAndAlwaysSaves) {
  MakeGuests("[" + Kind(2000, {}, 1) + "," + Kind(2001, {}, 1) + "," + Kind(2002, {}, 1, 1) + "]");
  struct Case {
    int id;
    int met;
  };
  // Meeting 2001 twice counts once, and the unknown 9999 adds nothing, yet both calls must still
  // save. Kind 2002 has type 1 and counts like the others, which brings the total to 2.
  const Case cases[] = {{2001, 1}, {2001, 1}, {9999, 1}, {2002, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_TRUE(SaveHeld("Guest", [&] { guests->Get_Guest(c.id); }));
    EXPECT_EQ(guests->Check_DictionaryCount(), c.met);
  }
  EXPECT_EQ(int(guests->List_Guest_Normal[0]->Guest_Get), 0);
  EXPECT_EQ((*Saved("Guest"))[2]["Guest_Get"].get<int>(), 1);
}

TEST_F(GuestTest, ShippedCatalogueKeepsThePositionsOtherPartsTestAndLoadsInOrder) {
  // Saved kinds out of order, one unknown, one without its met flag.
  Poke("Guest", R"([{"index":1036,"Guest_Open":1,"Guest_Get":1,"Guest_Notice":1,"Guest_Story":0},
                    {"index":1030,"Guest_Open":1,"Guest_Get":1,"Guest_Notice":1,"Guest_Story":0},
                    {"index":1001,"Guest_Open":1,"Guest_Notice":0,"Guest_Story":0}])");
  guests = AddTable<Json_Guest>();
  // Goes through the back-end, so the saved rows have to be poked in before this call.
  guests->OnGetUserData();
  Settle();
  const auto& kinds = guests->List_Guest_Normal;
  ASSERT_GE(kinds.size(), 36u);
  // Strictly rising, which also rules out two kinds with the same index.
  for (size_t i = 1; i < kinds.size(); ++i) EXPECT_LT(int(kinds[i - 1]->index), int(kinds[i]->index));
  EXPECT_EQ(int(kinds[0]->Guest_Open), 1);  // the tutorial's kind
  EXPECT_EQ(int(kinds[0]->Guest_Type), 0);
  // Kinds that reports name by index and position.
  EXPECT_EQ(int(kinds[21]->index), 1021);
  // Position and index part ways between here and 1021: 14 index steps take only 13 positions, so
  // one index in that stretch is absent. Code that tests a kind by position depends on this gap
  // staying as it is.
  EXPECT_EQ(int(kinds[34]->index), 1035);
  EXPECT_EQ(int(kinds[35]->index), 1036);
  for (size_t p : {1, 3, 14, 15, 21, 30, 31, 32, 34, 35}) EXPECT_EQ(int(kinds[p]->Guest_Type), 0) << p;
  int specials = 0;
  for (auto& k : kinds) {
    if (k->index == 1009 || k->index == 1047) {
      EXPECT_EQ(int(k->Guest_Type), 1) << int(k->index);
    }
    specials += k->Guest_Type == 1;
  }
  EXPECT_GE(specials, 2);

  EXPECT_EQ(int(kinds[35]->Guest_Get), 1);
  EXPECT_EQ(int(kinds[1]->Guest_Open), 1);
  // A missing flag comes from the shipped kind at the saved row's position, 1000, never met.
  EXPECT_EQ(int(kinds[1]->Guest_Get), 0);
  // Only 1036 counts. The saved 1030 was marked as met too, but it is not in the catalogue and is
  // dropped on load.
  EXPECT_EQ(guests->Check_DictionaryCount(), 1);
  guests->Save_Json_Guest();
  Settle();
  auto saved = Saved("Guest");
  ASSERT_TRUE(saved);
  // The save holds the whole catalogue, not just the three rows that were loaded.
  EXPECT_EQ(saved->size(), kinds.size());
  for (auto& row : *saved) EXPECT_NE(row["index"].get<int>(), 1030);
}
