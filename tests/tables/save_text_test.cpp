// A table's saved text is written row by row, reusing the text of rows that did
// not change; whatever it holds, it must be byte for byte the library's own
// writing of the table's save records (what the snapshot carries).
#include <functional>
#include <limits>

#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Attendance.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_GuideQuest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "playerdata/PlayerDataFixture.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Business.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

namespace {

class SaveTextTest : public PlayerDataTest {
 protected:
  // The library's writing of the table's current rows.
  static std::string Expected(const SavedTable& table) {
    plat::Json snapshot = plat::Json::object();
    table.WriteCloud(snapshot);
    return plat::WriteJson(snapshot.begin().value());
  }
  template <typename... T>
  std::vector<SavedTable*> AddTables() {
    return {AddTable<T>()...};
  }
};

}  // namespace

TEST_F(SaveTextTest, EveryShippedTableIsSavedAsTheLibraryWritesIt) {
  auto tables =
      AddTables<Json_Achievement_Quest, Json_Attendance, Json_Daily_Quest, Json_Guest, Json_GuideQuest, Json_Report,
                Json_Special_Story, Json_Store, Json_Tutorial, Json_Dictionary_Staff_Hair,
                Json_Dictionary_Staff_Massage, Json_Hair_Object, Json_Hair_Wig, Json_MassageObject, Json_Rest_Cushion,
                Json_Rest_Object, Json_Salestand_Item, Json_Skill_Massage, Json_Staff_Business, Json_Staff_Hair,
                Json_Staff_Hair_Inven, Json_Staff_Massage, Json_Staff_Massage_Inven>();
  for (auto* table : tables) table->ReadFromBackend(nullptr);  // nothing saved: the shipped rows are saved
  Settle();
  for (auto* table : tables) {
    ASSERT_EQ(table->state(), TableState::Loaded) << table->Key();
    auto saved = SavedText(table->Key());
    ASSERT_TRUE(saved) << table->Key();
    EXPECT_GT(saved->size(), 2u) << table->Key() << " ships rows";
    EXPECT_EQ(*saved, Expected(*table)) << table->Key();
  }
}

namespace {
const std::string kSlots = R"([
  {"index":0,"Staff_Massage_get":1,"Staff_Massage_time":0.5,"Staff_Massage_field_01":"A"},
  {"index":1,"Staff_Massage_get":0,"Staff_Massage_time":2.0,"Staff_Massage_field_01":"B"},
  {"index":2,"Staff_Massage_get":0,"Staff_Massage_time":3.0,"Staff_Massage_field_01":"C"}])";
}  // namespace

// Each step changes some rows and leaves others: a row's kept text must follow
// every change, back to an earlier value included, and edge values must be
// written as the library writes them.
TEST_F(SaveTextTest, ChangedRowsAreWrittenAgainAndUnchangedOnesKeepTheirText) {
  ShipResource("00_Json/JsonData_05_staff_massage", kSlots);
  auto* table = AddTable<Json_Staff_Massage>();
  table->OnGetUserData();
  Settle();
  ASSERT_EQ(table->state(), TableState::Loaded);
  auto row = [&](int i) -> Data_Staff_Massage& { return *table->List_Massage_Staff[i]; };
  struct Change {
    int row;
    std::function<void(Data_Staff_Massage&)> apply;
  };
  const Change changes[] = {
      {0, [](auto& r) { r.Staff_Massage_tired = 5; }},
      {0, [](auto& r) { r.Staff_Massage_tired = 0; }},  // back to the first value
      {1, [](auto& r) { r.Staff_Massage_field_01 = std::string("\xea\xb9\x80 \"quoted\" \\ \n\t\x01"); }},
      {1, [](auto& r) { r.Staff_Massage_field_01 = std::string("broken \xff UTF-8"); }},
      {2, [](auto& r) { r.Staff_Massage_tip = std::numeric_limits<int32_t>::min(); }},
      {2, [](auto& r) { r.Staff_Massage_honor = std::numeric_limits<int32_t>::max(); }},
      {0, [](auto& r) { r.Staff_Massage_time = -0.0; }},
      {0, [](auto& r) { r.Staff_Massage_time = 1e21; }},
      {2, [](auto& r) { r.Staff_Massage_speed = 1.0 / 3.0; }},
      {1, [](auto& r) { r.Staff_Massage_speed = 1.5e-7; }},
      {1, [](auto& r) {  // an early and the last field at once
         r.Staff_Massage_type = 3;
         r.Staff_Massage_field_04 = std::string("last");
       }},
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i].apply(row(changes[i].row));
    table->Save_Json_Staff_Massage();
    Settle();
    EXPECT_EQ(*SavedText("Staff_Massage"), Expected(*table)) << "change " << i;
  }
}

TEST_F(SaveTextTest, ThePlayersRecordIsSavedAsTheLibraryWritesIt) {
  auto* table = AddTable<Json_UserData>();
  table->OnGetUserData();
  Settle();
  ASSERT_TRUE(table->UserData);
  const std::function<void(Data_User&)> changes[] = {
      [](auto& u) { u.UserData_StoreName = std::string("Mirello"); },
      [](auto& u) { u.UserData_StoreName = std::string("\xea\xb9\x80\xec\x9d\xb4 \"shop\" \\ \n"); },
      [](auto& u) { u.UserData_StoreName = std::string("broken \xc3"); },
      [](auto& u) {  // a middle and the last field at once
        u.UserData_Apple = 120;
        u.UserData_TrainAdventure_Reward = 3;
      },
      [](auto& u) { u.UserData_Honor = 1.0 / 3.0; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i](*table->UserData);
    table->Save_Json_UserData();
    Settle();
    EXPECT_EQ(*SavedText("UserData"), plat::WriteJson(SaveData_User::From(*table->UserData).fields)) << "change " << i;
  }
}
