// The massage and hair staff slots: by-position merge, the work-state rule
// on every read, and the hired counts.
#include "playerdata/PlayerDataFixture.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"

namespace {

// Only the four arguments differ between slots. The speed is shipped as quoted text, so loading
// these slots also covers a number written as a string. Callers give each slot its own tip, which
// lets a loaded tip show which row it came from.
std::string MassageSlot(int index, int get, int work, int tip) {
  return "{\"index\":" + std::to_string(index) +
         ",\"Staff_Massage_type\":-1,\"Staff_Massage_stat\":-1,\"Staff_Massage_inven\":-1,\"Staff_Massage_lv\":0,"
         "\"Staff_Massage_get\":" +
         std::to_string(get) + ",\"Staff_Massage_work\":" + std::to_string(work) +
         ",\"Staff_Massage_tired\":0,\"Staff_Massage_time\":0.0,\"Staff_Massage_training\":0,"
         "\"Staff_Massage_speed\":\"0.0\",\"Staff_Massage_tip\":" +
         std::to_string(tip) +
         ",\"Staff_Massage_honor\":0,\"Staff_Massage_hp\":0,\"Staff_Massage_field_01\":\"New_Label\","
         "\"Staff_Massage_field_02\":\"L2\",\"Staff_Massage_field_03\":\"L3\",\"Staff_Massage_field_04\":\"L4\"}";
}

// The last slot ships as working, which no read may keep.
const std::string kMassageSlots = "[" + MassageSlot(0, 0, 0, 0) + "," + MassageSlot(1, 0, 0, 10) + "," +
                                  MassageSlot(2, 0, 0, 20) + "," + MassageSlot(3, 0, 0, 30) + "," +
                                  MassageSlot(4, 0, 1, 40) + "]";

// Collects one value per row so that a whole column can be compared at once. The element type
// comes from calling a default-constructed Field, so the callable has to be a lambda without
// captures; one that captures would not compile.
template <typename Rec, typename Field>
std::vector<decltype(Field{}(std::declval<Rec&>()))> Column(const List<Rec>& list, Field field) {
  std::vector<decltype(Field{}(std::declval<Rec&>()))> out;
  for (auto& row : list) out.push_back(field(*row));
  return out;
}

class StaffTablesTest : public PlayerDataTest {};

}  // namespace

// Three things meet here: shipped rows fill what the saved ones lack, the work rule is applied to
// saved and shipped rows alike, and none of this writes to the backend.
TEST_F(StaffTablesTest, SavedSlotsReplaceShippedSlotsByPositionAndNoServiceSurvivesALoad) {
  ShipResource("00_Json/JsonData_05_staff_massage", kMassageSlots);
  // Row 1 lacks its tip; row 0 keeps an older label key; four rows for five slots.
  Poke("Staff_Massage", R"([
    {"index":0,"Staff_Massage_type":3,"Staff_Massage_get":1,"Staff_Massage_work":1,"Staff_Massage_tip":7,
     "Staff_Massage_field_01":"Old_Label"},
    {"index":1,"Staff_Massage_get":2,"Staff_Massage_work":3},
    {"index":2,"Staff_Massage_get":1,"Staff_Massage_work":-1,"Staff_Massage_tip":9},
    {"index":3,"Staff_Massage_get":0,"Staff_Massage_work":2,"Staff_Massage_time":30.5,"Staff_Massage_tip":8}])");
  auto* table = AddTable<Json_Staff_Massage>();
  const int before = Updates();
  table->OnGetUserData();
  Settle();
  EXPECT_EQ(Updates(), before);
  const auto& staff = table->List_Massage_Staff;
  ASSERT_EQ(staff.size(), 5u);
  auto work = [](const Data_Staff_Massage& r) { return int(r.Staff_Massage_work); };
  auto tip = [](const Data_Staff_Massage& r) { return int(r.Staff_Massage_tip); };
  // Of the saved states 1, 3, -1 and 2 only the 2 survives; the rest become 0. The last slot has
  // no saved row, and its shipped 1 becomes 0 as well, so the rule has to run after the merge or
  // on both sources.
  EXPECT_EQ(Column(staff, work), (std::vector<int>{0, 0, 0, 2, 0}));
  // 7, 9 and 8 are saved tips. 10 is shipped because saved row 1 has no tip, and 40 because slot 4
  // has no saved row.
  EXPECT_EQ(Column(staff, tip), (std::vector<int>{7, 10, 9, 8, 40}));
  EXPECT_DOUBLE_EQ(staff[3]->Staff_Massage_time, 30.5);
  // A saved label wins over the shipped one even where the shipped text differs; only the slot
  // without a saved row shows New_Label.
  EXPECT_EQ(std::string(staff[0]->Staff_Massage_field_01), "Old_Label");
  EXPECT_EQ(std::string(staff[4]->Staff_Massage_field_01), "New_Label");
  EXPECT_EQ(int(staff[0]->Staff_Massage_type), 3);
  // Slots 0 and 2, both with get 1, make up the count.
  EXPECT_EQ(table->Count_Staff_Massage(), 2);  // get 2 is not a hire
}

TEST_F(StaffTablesTest, RestoreAppliesTheWorkRuleAndWritesEveryHairFieldInOrder) {
  auto* table = AddTable<Json_Staff_Hair>();
  // Loads the shipped rows first, so the list already has its four slots when the snapshot with
  // two rows arrives.
  table->Parsing_Json_Staff_Hair();
  Settle();
  // The snapshot names its rows Cloud_Staff_Hair, while the backend key read below is Staff_Hair.
  // Row 1 is left short and its time is quoted, to try fallback and number reading on this path
  // too.
  auto snapshot = *plat::ParseJson(R"({"Cloud_Staff_Hair":[
    {"index":0,"Staff_Hair_type":15,"Staff_Hair_stat":2,"Staff_Hair_inven":0,"Staff_Hair_lv":3,"Staff_Hair_get":1,
     "Staff_Hair_work":1,"Staff_Hair_tired":4,"Staff_Hair_time":0.0,"Staff_Hair_training":2,"Staff_Hair_speed":0.15,
     "Staff_Hair_tip":12,"Staff_Hair_material":2,"Staff_Hair_honor":5,"Staff_Hair_hp":20},
    {"index":1,"Staff_Hair_get":1,"Staff_Hair_work":2,"Staff_Hair_time":"75"}]})");
  // No save is asked for after this call, so the stored rows checked below come from the restore
  // itself.
  table->Load_From_Cloud(snapshot);
  Settle();
  EXPECT_EQ(table->Count_Staff_Hair(), 2);
  EXPECT_EQ(int(table->List_Staff_Hair[1]->Staff_Hair_work), 2);
  auto saved = Saved("Staff_Hair");
  ASSERT_TRUE(saved);
  // Two slots come from the snapshot and two from the shipped rows.
  ASSERT_EQ(saved->size(), 4u);
  // Compared as text, so a moved or renamed field fails. The snapshot's work 1 is stored as 0,
  // which shows that the rule ran before the write, and the four labels, absent from the snapshot,
  // are the shipped ones.
  EXPECT_EQ((*saved)[0].dump(),
            R"({"index":0,"Staff_Hair_type":15,"Staff_Hair_stat":2,"Staff_Hair_inven":0,"Staff_Hair_lv":3,)"
            R"("Staff_Hair_get":1,"Staff_Hair_work":0,"Staff_Hair_tired":4,"Staff_Hair_time":0.0,)"
            R"("Staff_Hair_training":2,"Staff_Hair_speed":0.15,"Staff_Hair_tip":12,"Staff_Hair_material":2,)"
            R"("Staff_Hair_honor":5,"Staff_Hair_hp":20,"Staff_Hair_field_01":"Staff_Field_Speed",)"
            R"("Staff_Hair_field_02":"Staff_Field_Tip","Staff_Hair_field_03":"Staff_Field_Material",)"
            R"("Staff_Hair_field_04":"Staff_Field_Training"})");
  EXPECT_EQ((*saved)[1]["Staff_Hair_time"].dump(), "75.0");
  // Slot 3 is not in the snapshot and keeps its shipped level.
  EXPECT_EQ((*saved)[3]["Staff_Hair_lv"].get<int>(), 1);
}

// Nothing is saved for this player, so each table takes its shipped rows and stores them without a
// save being asked for here.
TEST_F(StaffTablesTest, NewShopHasOnlyFreeSlotsUploadedAtOnce) {
  auto* massage = AddTable<Json_Staff_Massage>();
  auto* hair = AddTable<Json_Staff_Hair>();
  massage->OnGetUserData();
  hair->OnGetUserData();
  Settle();
  EXPECT_EQ(massage->Count_Staff_Massage(), 0);
  EXPECT_EQ(hair->Count_Staff_Hair(), 0);
  auto savedMassage = Saved("Staff_Massage");
  auto savedHair = Saved("Staff_Hair");
  // Has to stop the test when either value is missing, because both are dereferenced below.
  ASSERT_TRUE(savedMassage && savedHair);
  // Compared with the loaded list and not a fixed number, so a change in the shipped slot count
  // does not break this test.
  EXPECT_EQ(savedMassage->size(), massage->List_Massage_Staff.size());
  EXPECT_EQ(savedHair->size(), hair->List_Staff_Hair.size());
  for (auto& row : *savedMassage) {
    EXPECT_EQ(row["Staff_Massage_type"].get<int>(), -1);
    // Free slots differ by table: a massage slot starts at level 0, a hair slot at level 1.
    EXPECT_EQ(row["Staff_Massage_lv"].get<int>(), 0);
    // Material is a field of the hair slots; the massage rows must not carry one of their own.
    EXPECT_FALSE(row.contains("Staff_Massage_material"));
  }
  for (auto& row : *savedHair) {
    EXPECT_EQ(row["Staff_Hair_type"].get<int>(), -1);
    EXPECT_EQ(row["Staff_Hair_lv"].get<int>(), 1);
  }
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Staff_Massage data"));
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Staff_Hair data"));
}
