// The hair-room and rest-room object tables: equip by category name, the
// developer unlock, the id bands, and what the player owns while writes fail.
#include "playerdata/PlayerDataFixture.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Rest_Object.h"

namespace {

// Collects one flag from a list in list order. Passing the flag as a pointer to member lets the
// same helper serve the hair-room and rest-room records, for owned and shown flags alike.
template <typename Rec>
std::vector<int> Flags(const List<Rec>& list, MaskedInt Rec::*flag) {
  std::vector<int> out;
  for (const auto& row : list) out.push_back((*row).*flag);
  return out;
}

// Finds a row by id, not by position, and gives null when the id is absent. Callers that
// dereference the result at once must ask for an id the list holds.
template <typename Rec>
std::shared_ptr<Rec> TotalRow(const List<Rec>& total, int index) {
  for (const auto& row : total)
    if (row->index == index) return row;
  return nullptr;
}

class FacilityObjectTest : public PlayerDataTest {
 protected:
  // Resets to the shipped rows and waits for that save, so a write count taken afterwards starts
  // clean and the rows don't depend on what an earlier table stored.
  template <typename T>
  T* Fresh() {
    T* table = AddTable<T>();
    table->ResetToShipped();
    Settle();
    return table;
  }
  // Looks up one member of one saved row by id. A missing row and a missing member both give -9,
  // so neither can pass for a flag of 0 or 1.
  int SavedFlag(const std::string& key, int index, const std::string& member) {
    auto saved = Saved(key);
    for (const auto& row : *saved)
      if (row.value("index", 0) == index) return row.value(member, -9);
    return -9;
  }
};

}  // namespace

TEST_F(FacilityObjectTest, EquipShowsExactlyTheNamedVariantAndAnythingElseOnlySaves) {
  struct {
    std::string name;
    int position;
    std::vector<int> lampsShown;
  } cases[] = {
      {"Hair_Lamp", 2, {0, 0, 1}}, {"Hair_Lamp", 0, {1, 0, 0}},
      {"Table_01", 0, {0, 1, 1}},   // a massage-room name is no hair-room category
      {"Lamp", 1, {0, 1, 1}},       // nor is the bare word
      {"Hair_Lamp", 3, {0, 1, 1}},  // past the list: nothing moves
  };
  for (const auto& c : cases) {
    auto* hair = Fresh<Json_Hair_Object>();
    // Lamps 1 and 2 both start as shown, a state a valid equip would not leave behind. A valid
    // name must then clear the others, giving {0, 0, 1} for position 2, while a call that matches
    // nothing leaves {0, 1, 1} as it was.
    hair->List_Hair_Lamp[1]->Hair_set = 1;
    hair->List_Hair_Lamp[2]->Hair_set = 1;
    hair->List_Hair_Lamp[1]->Hair_get = 1;
    const int writes = Updates();
    hair->Json_Equip(c.name, c.position);
    Settle();
    EXPECT_EQ(Flags(hair->List_Hair_Lamp, &Data_HairObject::Hair_set), c.lampsShown) << c.name << " " << c.position;
    // Only lamp 1 is owned, yet equipping lamps 2 and 0 works. Equip neither checks ownership nor
    // grants it.
    EXPECT_EQ(Flags(hair->List_Hair_Lamp, &Data_HairObject::Hair_get), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Updates(), writes + 1) << "every equip writes the table";
    // Lamp ids start at 21100, so this is the saved row of the lamp at position 2.
    EXPECT_EQ(SavedFlag("Object_Hair", 21100 + 2, "Hair_set"), c.lampsShown[2]);
    // Takes the table down before the next case adds another one of the same type.
    rt.Destroy(hair->gameObject());
    rt.Step();
  }
}

TEST_F(FacilityObjectTest, DeveloperUnlockOwnsEveryRowAndShowsTheFirstOfEachCategory) {
  auto* hair = Fresh<Json_Hair_Object>();
  auto* rest = Fresh<Json_Rest_Object>();
  // A later variant is shown beforehand in one category of each table, so the unlock has to hide
  // it as well as show the first one. The saved rows 20302 and 30601 below are these two.
  hair->List_Hair_Chair_02[2]->Hair_set = 1;
  rest->List_Rest_Rug[1]->Restroom_set = 1;
  hair->Cheat_GetAll();
  rest->Cheat_GetAll();
  Settle();
  for (const auto* list : hair->Lists()) {
    ASSERT_FALSE(list->empty());
    // The expected flags are sized from the list itself, with a 1 only at the front, so the check
    // holds for categories of any length above zero.
    std::vector<int> shown(list->size(), 0);
    shown[0] = 1;
    EXPECT_EQ(Flags(*list, &Data_HairObject::Hair_set), shown);
    EXPECT_EQ(Flags(*list, &Data_HairObject::Hair_get), std::vector<int>(list->size(), 1));
  }
  for (const auto* list : rest->Lists()) {
    std::vector<int> shown(list->size(), 0);
    shown[0] = 1;
    EXPECT_EQ(Flags(*list, &Data_RestObject::Restroom_set), shown);
    EXPECT_EQ(Flags(*list, &Data_RestObject::Restroom_get), std::vector<int>(list->size(), 1));
  }
  EXPECT_EQ(SavedFlag("Object_Hair", 21202, "Hair_get"), 1);
  EXPECT_EQ(SavedFlag("Object_Hair", 20302, "Hair_set"), 0);
  EXPECT_EQ(SavedFlag("Object_Rest", 30601, "Restroom_set"), 0);
  EXPECT_EQ(SavedFlag("Object_Rest", 30700, "Restroom_set"), 1);
}

// A purchase while the back-end refuses writes: the total list keeps the last
// confirmed flags, yet the guest catalogue's requirement must see the purchase.
template <typename Table, typename Rec>
void PurchaseWhileWritesFail(FacilityObjectTest& t, plat::MemoryBackend& backend, Table& table,
                             const std::string& category, int id, MaskedInt Rec::*get, MaskedInt Rec::*set) {
  // The refusals are counted out in advance. Whatever is left of the hundred is dropped by
  // ClearFaults below, or the later Save would be refused as well.
  backend.FailNext(100, plat::BackendCall::UpdateUserData);
  auto& row = *(*table.Category_List(category))[0];
  // A failed ASSERT here leaves only this helper and not the test that called it.
  ASSERT_EQ(row.index, id);
  // Both flags are set before the equip call because that call is what sends the table to the
  // back-end.
  row.*get = 1;
  row.*set = 1;
  table.Json_Equip(category, 0);
  plat::Runtime::Current().RunFor(0.5);
  // The two views differ on purpose at this point: the total list still says 0 while the owned
  // count says 1. Code that asks what the player owns must use the count and not the total list.
  EXPECT_EQ((*TotalRow(*table.TotalList(), id)).*get, 0) << "the total list follows confirmed writes";
  EXPECT_EQ(table.Count_Owned_Object(id), 1) << "but the owned count sees the purchase";
  // The neighbouring id exists but was not bought, and id 0 belongs to no row. Both give 0.
  EXPECT_EQ(table.Count_Owned_Object(id + 1), 0);
  EXPECT_EQ(table.Count_Owned_Object(0), 0);

  backend.ClearFaults();
  table.Save();
  plat::Runtime::Current().RunFor(0.5);
  EXPECT_EQ((*TotalRow(*table.TotalList(), id)).*get, 1);
  // The category list and the total list now both mark the object as owned, yet the count stays 1
  // and does not become 2.
  EXPECT_EQ(table.Count_Owned_Object(id), 1);
}

TEST_F(FacilityObjectTest, AnObjectBoughtWhileWritesFailCountsAsOwnedAtOnce) {
  auto* hair = Fresh<Json_Hair_Object>();
  PurchaseWhileWritesFail(*this, *backend, *hair, "HairChair_01", 20200, &Data_HairObject::Hair_get,
                          &Data_HairObject::Hair_set);
  EXPECT_TRUE(plat::Log::Contains("Got error setting user data Ancestor to Object_Hair"));
  auto* rest = Fresh<Json_Rest_Object>();
  PurchaseWhileWritesFail(*this, *backend, *rest, "Cushion_01", 30100, &Data_RestObject::Restroom_get,
                          &Data_RestObject::Restroom_set);
}

TEST_F(FacilityObjectTest, IdBandsPickTheCategoryAndRowsOutsideThemLiveInTheTotalListOnly) {
  // Builds one shipped row as text, where only the id and the owned flag vary.
  auto row = [](int index, int get) {
    return "{\"index\":" + std::to_string(index) +
           ",\"Hair_add_ability\":1,\"Hair_add_honor\":1,\"Hair_need_honor\":0,\"Hair_buy\":\"10\",\"Hair_get\":" +
           std::to_string(get) +
           ",\"Hair_set\":0,\"Hair_name\":\"N\",\"Hair_content\":\"C\",\"Hair_field_01\":\"F\","
           "\"Hair_field_02\":\"F\",\"Hair_field_03\":\"F\"}";
  };
  // The ids sit on band edges: 20199 is the last of the sale stands and 20200 the first of the
  // first chairs, 21299 is the last of the trains, and 20099 and 21300 fall just outside. The
  // resource must be in place before Fresh, which resets the table from it.
  ShipResource("00_Json/JsonData_03_object_hair", "[" + row(20099, 1) + "," + row(20199, 0) + "," + row(20200, 0) +
                                                      "," + row(21299, 0) + "," + row(21300, 1) + "]");
  auto* hair = Fresh<Json_Hair_Object>();
  ASSERT_EQ(hair->List_Hair_SaleStand.size(), 1u);
  EXPECT_EQ(hair->List_Hair_SaleStand[0]->index, 20199);
  ASSERT_EQ(hair->List_Hair_Chair_01.size(), 1u);
  EXPECT_EQ(hair->List_Hair_Chair_01[0]->index, 20200);
  ASSERT_EQ(hair->List_Hair_Train.size(), 1u);
  EXPECT_EQ(hair->List_Hair_Train[0]->index, 21299);
  EXPECT_EQ(hair->List_Total_Hair_Object.size(), 5u);

  auto saved = Saved("Object_Hair");
  ASSERT_TRUE(saved);
  std::vector<int> savedIds;
  // Saved rows come from the categories only, so the two ids outside the bands are absent here
  // although the total list holds five rows.
  for (const auto& r : *saved) savedIds.push_back(r.value("index", 0));
  EXPECT_EQ(savedIds, (std::vector<int>{20199, 20200, 21299}));
  // Owned rows outside every band are still found for a guest's requirement.
  EXPECT_EQ(hair->Count_Owned_Object(21300), 1);
  EXPECT_EQ(hair->Count_Owned_Object(20099), 1);
}

// The first band has no lower end, so even -5 falls into category 0, unlike the hair room, where
// 20099 has no category. The top is closed: 30799 is the last id of category 6 and 30800 gives -1.
TEST_F(FacilityObjectTest, RestRoomIdsBelowTheFirstBandBelongToTheFirstCushionPlace) {
  auto* rest = Fresh<Json_Rest_Object>();
  Data_RestObject below;
  below.index = -5;
  EXPECT_EQ(rest->CategoryOf(below), 0);
  below.index = 30799;
  EXPECT_EQ(rest->CategoryOf(below), 6);
  below.index = 30800;
  EXPECT_EQ(rest->CategoryOf(below), -1);
}
