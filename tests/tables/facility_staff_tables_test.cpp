// Load, save and restore of the hair-room, rest-room, wig, sale-stand,
// cushion, business staff and staff dictionary tables, one case per table;
// then the few operations of their own.
#include <functional>

#include "playerdata/PlayerDataFixture.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Staff_Business.h"

namespace {

// Every saved member but `index` changed, so no field can come through by
// luck; a number at the top of its field's range goes round to the bottom.
template <typename Rec>
plat::Json Changed(plat::Json row) {
  for (auto& [member, value] : row.items()) {
    // The id has to stay because tables matched by index use it to find the row. Text members are
    // left as they are too.
    if (member == "index" || !value.is_number()) continue;
    // Stays null when the record lists no field of that name, and the value then simply goes up
    // with no limit.
    const FieldRange* range = nullptr;
    for (const auto& f : Rec::Fields())
      if (f.name == member) range = &f.range;
    // Whole numbers move by 1 and fractions by 0.5, a step that binary floating point holds
    // exactly, so the value can be compared after a trip through storage.
    const double next = value.template get<double>() + (value.is_number_integer() ? 1 : 0.5);
    // For a field ranged 0 to 1, a 0 becomes 1, while a 1 would become 2 and so goes to 0. Without
    // this step the load would hold the value at its maximum and the row would look unchanged.
    const double held = range && next > range->max ? range->min : next;
    if (value.is_number_integer())
      value = int(held);
    else
      value = held;
  }
  return row;
}

// What the shared test needs to know about one table. The concrete type is hidden behind the two
// functions, so a single test body can run for tables with different record types.
struct TableCase {
  std::string key;
  std::string snapshotList;
  // True when a loaded row is matched to a shipped row by its id, false when it is matched by its
  // place in the array.
  bool byIndex;
  std::string resource;
  std::string successLog;
  std::function<SavedTable*(plat::Runtime&)> add;
  std::function<plat::Json(plat::Json)> change;
};

// Builds the case from the table type alone: the type supplies both the component to add and the
// record whose field ranges Changed must respect.
template <typename T>
TableCase Case(const std::string& key, const std::string& snapshotList, bool byIndex, const std::string& resource,
               const std::string& successLog) {
  return {key,
          snapshotList,
          byIndex,
          resource,
          successLog,
          [](plat::Runtime& rt) { return rt.CreateObject(typeid(T).name())->AddComponent<T>(); },
          Changed<typename T::Record>};
}
// Names for the bare bool argument, so the list of cases below can be read without looking up the
// parameter.
constexpr bool kByIndex = true, kByPosition = false;

// GoogleTest finds this by its parameter type and prints the key in failure messages, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.key; }

// Joins the player data fixture with the parameter, so each table runs in a fresh fixture and one
// table's saved data can't reach the next.
class FamilyTest : public PlayerDataTest, public ::testing::WithParamInterface<TableCase> {};

}  // namespace

TEST_P(FamilyTest, ResetWritesShippedRowsLoadLaysSavedRowsOverThemRestoreWritesTheSnapshot) {
  const TableCase& c = GetParam();
  SavedTable* table = c.add(rt);
  // Adding the component is enough to register the table under its key, before any data is read.
  ASSERT_EQ(TableRegistry::Find(c.key), table);

  table->ResetToShipped();
  Settle();
  auto shipped = Saved(c.key);
  ASSERT_TRUE(shipped);
  auto resource = plat::ParseJson(*plat::Resources::LoadText("00_Json/" + c.resource));
  ASSERT_EQ(shipped->size(), resource->size()) << "every shipped row is saved";
  // With a single row, the last row and row 0 would be the same, and matching by index could not
  // be told from matching by position.
  ASSERT_GE(shipped->size(), 2u);
  EXPECT_TRUE(plat::Log::Contains(c.successLog));

  // One saved row with the last row's id: by index it reaches the last row;
  // by position it replaces row 0 whole and the rows past it stay shipped.
  const size_t last = shipped->size() - 1;
  const size_t target = c.byIndex ? last : 0;
  // Carries the last row's id but changed values. A table matched by position must therefore end
  // up with that id in row 0 as well, which is what expected[target] holds.
  plat::Json row = c.change((*shipped)[last]);
  plat::Json expected = *shipped;
  expected[target] = row;
  // Places a one-row array in storage directly, not through the table, so the load meets fewer
  // rows than were shipped.
  Poke(c.key, plat::Json::array({row}).dump());
  const int writes = Updates();
  table->ReadFromBackend(nullptr);
  Settle();
  EXPECT_EQ(Updates(), writes) << "a load writes nothing";
  plat::Json snapshot = plat::Json::object();
  // The snapshot is filled from the rows in memory, which makes it a way to see the result of the
  // load without causing a save.
  table->WriteCloud(snapshot);
  EXPECT_EQ(snapshot[c.snapshotList], expected);

  // Changed a second time, so the restored row differs from the loaded one and a restore that did
  // nothing would be noticed.
  plat::Json restored = c.change(row);
  expected[target] = restored;
  // The snapshot holds one row only, yet the saved table must come out full length with the other
  // rows as shipped. Unlike a load, a restore also writes, which is why the last check reads
  // storage.
  ASSERT_TRUE(table->RestoreFromCloud({{c.snapshotList, plat::Json::array({restored})}}));
  Settle();
  EXPECT_EQ(*Saved(c.key), expected);
}

// To cover another table, add a Case here. The key doubles as the test name, so it must be unique
// and made of letters, digits and underscores. Snapshot keys and log texts are matched letter for
// letter, spacing included, so copy them exactly as the table uses them.
INSTANTIATE_TEST_SUITE_P(
    Tables, FamilyTest,
    ::testing::Values(Case<Json_Hair_Object>("Object_Hair", "Cloud_Object_Hair", kByIndex, "JsonData_03_object_hair",
                                             "Successfully updated Object_Hair"),
                      Case<Json_Rest_Object>("Object_Rest", "Cloud_Object_Rest", kByIndex,
                                             "JsonData_02_object_restroom", "Successfully updated Object_Rest"),
                      Case<Json_Hair_Wig>("Hair_Wig", "Cloud_Hair_Wig", kByIndex, "JsonData_09_Hair_Wig",
                                          "Successfully updated hair_wig data"),
                      Case<Json_Salestand_Item>("Salestand_Item", "Cloud_Salestand_Item", kByPosition,
                                                "JsonData_10_Salestand_Item", "Successfully updated  Salestand_Item"),
                      Case<Json_Staff_Business>("Staff_Business", "Cloud_Staff_Business", kByIndex,
                                                "JsonData_04_staff_business",
                                                "Successfully updated Staff_Business data"),
                      Case<Json_Rest_Cushion>("Rest_Cushion", "Cloud_Rest_Cushion", kByPosition,
                                              "JsonData_08_cushion_restroom", "Successfully updated Rest_Cushion data"),
                      Case<Json_Dictionary_Staff_Massage>("Dictionary_Staff_Massage", "Cloud_Dictionray_Staff_Massage",
                                                          kByIndex, "JsonData_16_Dictionary_Staff_Massage",
                                                          "Successfully updated Dictionary_Staff_Massage data"),
                      Case<Json_Dictionary_Staff_Hair>("Dictionary_Staff_Hair", "Cloud_Dictionray_Staff_Hair", kByIndex,
                                                       "JsonData_17_Dictionary_Staff_Hair",
                                                       "Successfully updated Dictionary_Staff_Hair data")),
    [](const auto& info) { return info.param.key; });

TEST_F(PlayerDataTest, WigCraftingIsUnderWayOnlyWhileSomeCraftTimeIsAboveZero) {
  auto* wigs = AddTable<Json_Hair_Wig>();
  wigs->Parsing_Json_Hair_Wig();
  // One row above zero is enough, and a negative time neither counts as crafting nor cancels
  // another row: 12.5 with -3.0 is still under way.
  struct {
    double first, second;
    bool crafting;
  } cases[] = {{0.0, 0.0, false}, {0.0, 0.1, true}, {-1.0, 0.0, false}, {12.5, -3.0, true}};
  for (const auto& c : cases) {
    // Clears the times left by the case before, so only the two rows set below can decide the
    // answer.
    for (auto& row : wigs->List_Hair_Wig) row->Hair_Wig_Craft_Time = 0.0;
    wigs->List_Hair_Wig[0]->Hair_Wig_Craft_Time = c.first;
    wigs->List_Hair_Wig[5]->Hair_Wig_Craft_Time = c.second;
    EXPECT_EQ(wigs->Check_Wig_Crafting(), c.crafting) << c.first << " " << c.second;
  }
}

TEST_F(PlayerDataTest, ShippedWigsAreKinds100To115InOrderAndTheirEmptyStandIsSavedAsMinusOne) {
  auto* wigs = AddTable<Json_Hair_Wig>();
  wigs->Parsing_Json_Hair_Wig();
  Settle();
  ASSERT_EQ(wigs->List_Hair_Wig.size(), 16u);
  // Position and id stay in step, so a wig's position is its id minus 100.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(wigs->List_Hair_Wig[i]->index, 100 + i);
  auto saved = Saved("Hair_Wig");
  ASSERT_TRUE(saved);
  // Compared as text, which also fixes the order of the members and the way a zero time is
  // written, as 0.0 and not 0.
  EXPECT_EQ((*saved)[0].dump(),
            R"({"index":100,"Hair_Wig_Lv":1,"Hair_Wig_Value":0,"Hair_Wig_Open":0,"Hair_Wig_Crafting":0,)"
            R"("Hair_Wig_Stand":-1,"Hair_Wig_Craft_Time":0.0,"Hair_Wig_Exp":0,"Hair_Wig_Get":0,)"
            R"("Hair_Wig_Expected_Value":0})");
}

TEST_F(PlayerDataTest, FreeingACushionPlaceKeepsItsIndexAndWritesNothingByItself) {
  auto* cushions = AddTable<Json_Rest_Cushion>();
  cushions->Parsing_Json_Rest_Cushion();
  Settle();
  ASSERT_EQ(cushions->List_Cushions.size(), 3u);
  auto& place = *cushions->List_Cushions[2];
  // The four members are moved away from their free values first, so a reset that skipped one of
  // them would show.
  place.Cushion_using = 1;
  place.Cushion_time = 420.5;
  place.Cushion_staff = 3;
  place.Cushion_position = 1;
  const int writes = Updates();
  // This works on the row alone. Whoever frees a place has to save the table afterwards for the
  // change to last.
  place.Data_Cushion_Initialize();
  Settle();
  EXPECT_EQ(Updates(), writes);
  EXPECT_EQ(place.index, 2);
  EXPECT_EQ(place.Cushion_using, 0);
  EXPECT_EQ(place.Cushion_time, 0.0);
  EXPECT_EQ(place.Cushion_staff, -1);
  EXPECT_EQ(place.Cushion_position, -1);
}

TEST_F(PlayerDataTest, StaffDictionariesCountMetLooksAndTheDeveloperMenuMeetsThemAll) {
  auto* massage = AddTable<Json_Dictionary_Staff_Massage>();
  auto* hair = AddTable<Json_Dictionary_Staff_Hair>();
  massage->Parsing_Json_Dictionary_Staff_Massage();
  hair->Parsing_Json_Dictionary_Staff_Hair();
  Settle();
  // The rooms fetch a look's entry by using the look as the position.
  for (size_t t = 0; t < massage->List_Dictionary_Staff_Massage.size(); ++t)
    EXPECT_EQ(massage->List_Dictionary_Staff_Massage[t]->Dictionary_Staff_Massage_Type, int(t));
  for (size_t t = 0; t < hair->List_Dictionary_Staff_Hair.size(); ++t)
    EXPECT_EQ(hair->List_Dictionary_Staff_Hair[t]->Dictionary_Staff_Hair_Type, int(t));
  EXPECT_EQ(massage->Count_Dictionary_Massage(), 0);
  // One look is marked as met and a different one only as noticed. The count of 1 shows that the
  // notice flag plays no part in it.
  massage->List_Dictionary_Staff_Massage[11]->Dictionary_Staff_Massage_Get = 1;
  massage->List_Dictionary_Staff_Massage[3]->Dictionary_Staff_Massage_Notice = 1;
  EXPECT_EQ(massage->Count_Dictionary_Massage(), 1);

  // Run on the hair dictionary only. The massage dictionary keeps its single met look, which the
  // last check confirms.
  hair->Cheat_GetAll();
  Settle();
  EXPECT_EQ(hair->Count_Dictionary_Hair(), int(hair->List_Dictionary_Staff_Hair.size()));
  auto saved = Saved("Dictionary_Staff_Hair");
  ASSERT_TRUE(saved);
  for (const auto& row : *saved) EXPECT_EQ(row.value("Dictionary_Staff_Hair_Get", -9), 1);
  EXPECT_EQ(massage->Count_Dictionary_Massage(), 1) << "the other dictionary is untouched";
}
