// The massage-room objects, and through them the load and save rules every
// list table shares.
#include "tables/Json_MassageObject.h"

#include "playerdata/PlayerDataFixture.h"

namespace {

// Builds one shipped row as JSON text. The name is made from the index (10700 gives "N10700"), so
// a test can tell which row a field came from.
std::string Row(int index, int ability, int get = 0, int set = 0) {
  const std::string id = std::to_string(index);
  return "{\"index\":" + id + ",\"Massage_add_ability\":" + std::to_string(ability) +
         ",\"Massage_add_honor\":1,\"Massage_need_honor\":0,\"Massage_buy\":\"100\",\"Massage_get\":" +
         std::to_string(get) + ",\"Massage_set\":" + std::to_string(set) + ",\"Massage_name\":\"N" + id +
         "\",\"Massage_content\":\"C\",\"Massage_field_01\":\"F1\",\"Massage_field_02\":\"F2\","
         "\"Massage_field_03\":\"F3\",\"Massage_special\":0}";
}

// Table_01 out of index order (10050 lies below the first band and still
// belongs to it), two counters, three rugs, and a row of no category.
const std::string kShipped = "[" + Row(10101, 60, 1) + "," + Row(10100, 20) + "," + Row(10050, 5) + "," +
                             Row(10700, 300) + "," + Row(10701, 500) + "," + Row(11000, 3) + "," + Row(11001, 6) + "," +
                             Row(11002, 14) + "," + Row(11300, 9) + "]";

// Keeps the list's own order, because whether a list has been sorted is part of what the tests
// check.
std::vector<int> Indexes(const List<Data_MassageObject>& list) {
  std::vector<int> out;
  for (auto& row : list) out.push_back(row->index);
  return out;
}

std::vector<int> SavedIndexes(const plat::Json& saved) {
  std::vector<int> out;
  for (auto& row : saved) out.push_back(row["index"].get<int>());
  return out;
}

// Looks in the total list, which holds separate row objects from the category lists. Gives null
// for an unknown index, and the callers use the result unchecked, so they must ask for a shipped
// one.
const Data_MassageObject* Total(Json_MassageObject& t, int index) {
  for (auto& row : t.List_Total_Massage_Object)
    if (row->index == index) return row.get();
  return nullptr;
}

class MassageObjectTest : public PlayerDataTest {
 protected:
  Json_MassageObject* table = nullptr;
  // The shipped text is put in place before the table is added, so the table finds these rows and
  // no others.
  MassageObjectTest() {
    ShipResource("00_Json/JsonData_01_object_massage", kShipped);
    table = AddTable<Json_MassageObject>();
  }
  // The loader's read of a known player.
  void Read() {
    table->OnGetUserData();
    // The read and any write it causes finish in Settle; checking the table or the saved value
    // before that would be too early.
    Settle();
  }
};

}  // namespace

TEST_F(MassageObjectTest, NoSavedValueWritesTheShippedRowsAtOnceInShippedOrder) {
  Read();
  EXPECT_TRUE(plat::Log::Contains("GetUserData - Object Massage Success"));
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Object_Massage"));
  // With nothing saved the lists stay in shipped order; the tests that load a saved array expect
  // them sorted by index.
  EXPECT_EQ(Indexes(table->List_Massage_Table_01), (std::vector<int>{10101, 10100, 10050}));
  EXPECT_EQ(Indexes(table->List_Massage_Rug), (std::vector<int>{11000, 11001, 11002}));
  // Nine rows against eight in the categories: 11300 appears only here.
  EXPECT_EQ(table->List_Total_Massage_Object.size(), 9u);
  auto saved = Saved("Object_Massage");
  ASSERT_TRUE(saved);
  // Category order, then each list's order; the row of no category is never saved.
  EXPECT_EQ(SavedIndexes(*saved), (std::vector<int>{10101, 10100, 10050, 10700, 10701, 11000, 11001, 11002}));
  // Only the index and the two flags are saved. Names, prices and abilities come from the shipped
  // table on each load.
  EXPECT_EQ((*saved)[0].dump(), R"({"index":10101,"Massage_get":1,"Massage_set":0})");
}

TEST_F(MassageObjectTest, LoadMergesByIndexSortsAndWritesNothing) {
  // Row 0 lacks Massage_get: it takes shipped row 0's (10101 owned), not 10700's.
  Poke("Object_Massage", R"([{"index":10700,"Massage_set":1},
                             {"index":10100,"Massage_get":1,"Massage_set":"1"},
                             {"index":99999,"Massage_get":1,"Massage_set":1}])");
  // Taken after Poke, so a rise in the count can only come from the load.
  const int before = Updates();
  Read();
  EXPECT_EQ(Updates(), before);
  EXPECT_EQ(Indexes(table->List_Massage_Table_01), (std::vector<int>{10050, 10100, 10101}));
  const auto& counter = *table->List_Massage_Counter[0];
  EXPECT_EQ(int(counter.index), 10700);
  EXPECT_EQ(int(counter.Massage_get), 1);
  EXPECT_EQ(int(counter.Massage_set), 1);
  EXPECT_EQ(int(counter.Massage_add_ability), 300);  // unsaved fields come from the same index
  EXPECT_EQ(std::string(counter.Massage_name), "N10700");
  // This flag was saved as the text "1", so numbers held in strings must be accepted too.
  EXPECT_EQ(int(table->List_Massage_Table_01[1]->Massage_set), 1);
  // Rows the save does not mention keep their shipped flags; the unknown index went nowhere.
  EXPECT_EQ(int(table->List_Massage_Table_01[2]->Massage_get), 1);
  EXPECT_EQ(int(table->List_Massage_Table_01[0]->Massage_get), 0);
  EXPECT_EQ(int(table->List_Massage_Counter[1]->Massage_get), 0);
  EXPECT_EQ(Total(*table, 10700)->Massage_get, 1);
  // Only counter 10700 is owned, so its 300 counts and the 500 of 10701 does not.
  EXPECT_EQ(table->Get_MaxApple(), 300);

  // Parsing again rebuilds the lists from the shipped text, which undoes the sorting.
  table->Parsing_Json_MassageObject();
  EXPECT_EQ(Indexes(table->List_Massage_Table_01), (std::vector<int>{10101, 10100, 10050}));
}

TEST_F(MassageObjectTest, EmptySavedArrayKeepsShippedRowsAndWritesNothing) {
  Poke("Object_Massage", "[]");
  const int before = Updates();
  Read();
  EXPECT_EQ(Updates(), before);
  // An empty array still counts as a save: the lists are sorted and the state is Loaded, unlike
  // the case with no saved value, which keeps shipped order and writes.
  EXPECT_EQ(Indexes(table->List_Massage_Table_01), (std::vector<int>{10050, 10100, 10101}));
  EXPECT_EQ(int(table->List_Massage_Table_01[2]->Massage_get), 1);
  EXPECT_EQ(table->state(), TableState::Loaded);
}

TEST_F(MassageObjectTest, UnusableSavedValueIsNeverOverwritten) {
  Poke("Object_Massage", R"({"not":"a list"})");
  Read();
  EXPECT_EQ(table->state(), TableState::Failed);
  // The shipped rows stay usable in memory after a failed load; only saving is held back.
  EXPECT_EQ(table->List_Massage_Rug.size(), 3u);
  // Equipping normally saves, so this is the call that would replace the player's unreadable value
  // if the Failed state did not stop it.
  table->Json_Equip("Massage_Rug", 1);
  Settle();
  EXPECT_EQ(*SavedText("Object_Massage"), R"({"not":"a list"})");
  EXPECT_TRUE(plat::Log::Contains("Not saving Object_Massage"));
}

TEST_F(MassageObjectTest, RestoreWritesAtOnceAndNeedsItsList) {
  Read();
  const int before = Updates();
  // A snapshot without the table's list is refused with false, and nothing is written.
  EXPECT_FALSE(table->RestoreFromCloud(plat::Json::object()));
  Settle();
  EXPECT_EQ(Updates(), before);

  auto snapshot = *plat::ParseJson(R"({"Cloud_Object_Massage":[{"index":11001,"Massage_get":1,"Massage_set":1}]})");
  table->Load_From_Cloud(snapshot);
  Settle();
  EXPECT_EQ(Updates(), before + 1);
  auto saved = Saved("Object_Massage");
  ASSERT_TRUE(saved);
  EXPECT_EQ(SavedIndexes(*saved), (std::vector<int>{10050, 10100, 10101, 10700, 10701, 11000, 11001, 11002}));
  // Restoring sorts the rows too, so 11001 follows three tables, two counters and rug 11000, at
  // position 6.
  EXPECT_EQ((*saved)[6].dump(), R"({"index":11001,"Massage_get":1,"Massage_set":1})");
}

TEST_F(MassageObjectTest, TotalListShowsTheLastConfirmedWrite) {
  Read();
  // Fails just the next update, so the save further down goes through.
  backend->FailNext(1, plat::BackendCall::UpdateUserData);
  table->List_Massage_Rug[2]->Massage_get = 1;
  table->Json_Equip("Massage_Rug", 2);
  Settle();
  EXPECT_TRUE(plat::Log::Contains("Got error setting user data Ancestor to Object_Massage"));
  EXPECT_EQ(int(table->List_Massage_Rug[2]->Massage_set), 1);
  // The rug list already shows the change, but the total list takes it over only once the back-end
  // has confirmed the write.
  EXPECT_EQ(Total(*table, 11002)->Massage_set, 0);
  EXPECT_EQ(Total(*table, 11002)->Massage_get, 0);
  // What the player owns now counts the unconfirmed purchase, and reaches rows of no category.
  EXPECT_EQ(table->Count_Owned_Object(11002), 1);
  EXPECT_EQ(table->Count_Owned_Object(11300), 0);
  // Set through the total list because no category list holds 11300.
  const_cast<Data_MassageObject*>(Total(*table, 11300))->Massage_get = 1;
  EXPECT_EQ(table->Count_Owned_Object(11300), 1);

  table->Save_Json_MassageObject();
  Settle();
  EXPECT_EQ(Total(*table, 11002)->Massage_set, 1);
}

TEST_F(MassageObjectTest, EquipShowsOneRowOfTheNamedCategoryAndAlwaysSaves) {
  struct Case {
    const char* name;
    int num;
    std::vector<int> rugSet;
  };
  // The cases run in order on one table, and each starts from the state the last one left: the two
  // that change nothing expect the {1, 0, 0} set by the second.
  const Case cases[] = {
      {"Massage_Rug", 2, {0, 0, 1}},
      {"Massage_Rug", 0, {1, 0, 0}},
      {"Rug", 2, {1, 0, 0}},          // not a category name: the previous state stays
      {"Massage_Rug", 7, {1, 0, 0}},  // no such variant: nothing changes
  };
  Read();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.num);
    // A save is expected even when the name or number matches nothing.
    EXPECT_TRUE(SaveHeld("Object_Massage", [&] { table->Json_Equip(c.name, c.num); }));
    std::vector<int> set;
    for (auto& row : table->List_Massage_Rug) set.push_back(row->Massage_set);
    EXPECT_EQ(set, c.rugSet);
  }
}

TEST_F(MassageObjectTest, CounterCapacityCountsOwnedCountersOnly) {
  Read();
  EXPECT_EQ(table->Get_MaxApple(), 0);
  // With no counter owned the capacity is 0, but this call gives 1000; once counters are owned
  // both calls give the same 800.
  EXPECT_EQ(table->Get_AttendApple(), 1000);
  table->List_Massage_Counter[0]->Massage_get = 1;
  table->List_Massage_Counter[1]->Massage_get = 1;
  table->Json_Equip("Massage_Counter", 1);
  // The abilities of the owned counters add up: 300 + 500.
  EXPECT_EQ(table->Get_MaxApple(), 800);
  EXPECT_EQ(table->Get_AttendApple(), 800);
  table->Json_Equip("Massage_Counter", 0);
  // Showing the other counter leaves the sum alone, since it depends on Massage_get and not on
  // Massage_set.
  EXPECT_EQ(table->Get_MaxApple(), 800);
  table->List_Massage_Counter[1]->Massage_get = 0;
  EXPECT_EQ(table->Get_MaxApple(), 300);
}

TEST_F(MassageObjectTest, CheatOwnsEverythingAndShowsEachFirstVariant) {
  Read();
  table->Cheat_GetAll();
  Settle();
  for (auto* list : table->Lists())
    for (size_t k = 0; k < list->size(); ++k) {
      EXPECT_EQ(int((*list)[k]->Massage_get), 1) << int((*list)[k]->index);
      // First means first by position in the list, not the lowest index.
      EXPECT_EQ(int((*list)[k]->Massage_set), k == 0 ? 1 : 0) << int((*list)[k]->index);
    }
  // The cheat goes through the category lists, so a row of no category stays unowned.
  EXPECT_EQ(Total(*table, 11300)->Massage_get, 0);
  auto saved = Saved("Object_Massage");
  ASSERT_TRUE(saved);
  for (auto& row : *saved) EXPECT_EQ(row["Massage_get"].get<int>(), 1);
}
