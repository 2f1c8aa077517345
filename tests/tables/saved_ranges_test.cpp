// Saved numbers of the facility, staff, wig and sale-stand tables that play
// cannot produce: on load the shipped value stands in and the load says so.
#include <functional>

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
#include "tables/SavedRanges.h"

namespace {

// A resource that is missing, does not parse or is not an array comes back as an empty array.
// Callers therefore assert on emptiness or size first, or a loop over the rows would pass without
// checking one.
plat::Json ShippedRows(const TableInfo& info) {
  auto text = plat::Resources::LoadText(info.resource);
  auto rows = text ? plat::ParseJson(*text) : std::nullopt;
  return rows && rows->is_array() ? *rows : plat::Json::array();
}

// The helpers are public because the free function template Load calls LoadWith from outside the
// class.
class SavedRangesTest : public PlayerDataTest {
 public:
  // Saves the table's first shipped row with `field` set to `value`, loads the
  // table, and gives the field of that row as loaded.
  template <typename Table>
  std::string LoadWith(const std::string& field, const std::string& value) {
    // The type parameter alone picks the table: its static Info gives both the resource the row is
    // taken from and the key it is saved under, so a case needs no names of its own.
    const TableInfo info = Table::Info();
    plat::Json rows = ShippedRows(info);
    EXPECT_FALSE(rows.empty()) << info.resource;
    if (rows.empty()) return {};
    // Only one field differs from the shipped row. As the shipped rows lie inside the ranges, a
    // correction logged during the load belongs to the field under test.
    plat::Json row = rows[0];
    // The value is JSON text, so 1e300 arrives as a number and not as a string. It has to parse,
    // since the result is dereferenced without a check.
    row[field] = *plat::ParseJson(value);
    // The stored value must be in place before OnGetUserData asks for it; with nothing saved the
    // table would take its shipped rows and the changed field would never be read.
    Poke(info.key, plat::WriteJson(plat::Json::array({row})));
    auto* table = AddTable<Table>();
    table->OnGetUserData();
    Settle();
    // The row is found by its index field and not by its place in the list. The result is taken as
    // text now because the table is destroyed on the next line.
    std::string loaded = Field(*table, row["index"].template get<int>(), field);
    rt.Destroy(table->gameObject());  // the next case's table is the scene's one again
    Settle();
    return loaded;
  }

  // Looks through each list the table gives and writes the field back as JSON text, so a whole
  // number reads 0 and a fractional one 0.0; the expected texts in the cases depend on that
  // difference. If the row or the field is not found, the test fails here instead of handing back
  // a text that might match.
  template <typename Table>
  static std::string Field(Table& table, int index, const std::string& field) {
    using Rec = typename Table::Record;
    for (auto* list : table.Lists())
      for (auto& rec : *list) {
        if (int(rec->index) != index) continue;
        for (const auto& f : Rec::Fields())
          if (f.name == field) return plat::WriteJson(record::WriteField(*rec, f));
      }
    ADD_FAILURE() << "no row " << index << " or no field " << field << " in " << Table::Info().key;
    return {};
  }
};

// One load to try. The saved and loaded members are JSON texts, while logged is only a piece of
// the expected line, so a case may stop after "is outside 0 to " and leave the upper bound open.
// The function pointer carries the table type, which lets cases of different tables share one
// array.
struct Case {
  const char* field;
  const char* saved;
  const char* loaded;
  const char* logged;  // empty: nothing is said
  std::string (*load)(SavedRangesTest&, const std::string&, const std::string&);
};

// Each instance has the same plain signature, whatever the table, and so fits the pointer in Case;
// a pointer to the member template would have another type.
template <typename Table>
std::string Load(SavedRangesTest& t, const std::string& field, const std::string& value) {
  return t.LoadWith<Table>(field, value);
}

// Bounds are inclusive: a saved Staff_Massage_type of 19 is kept and 20 is replaced. The
// replacement is the row's shipped value and not the nearest bound: Staff_Massage_lv 12 becomes 0
// rather than 11, and Staff_Hair_lv -1 becomes 1 although 0 is in range. A changed shipped first
// row can therefore change the expected loaded values here.
const Case kCases[] = {
    // Massage and hair staff: states, grades, looks and slots never take a neighbour's value.
    {"Staff_Massage_work", "3", "0", "field Staff_Massage_work 3 is outside 0 to 2; the shipped 0 is used",
     Load<Json_Staff_Massage>},
    {"Staff_Massage_work", "2", "2", "", Load<Json_Staff_Massage>},
    {"Staff_Massage_stat", "9", "-1", "field Staff_Massage_stat 9 is outside -1 to 3; the shipped -1 is used",
     Load<Json_Staff_Massage>},
    {"Staff_Massage_type", "20", "-1", "Staff_Massage_type 20 is outside -1 to 19", Load<Json_Staff_Massage>},
    {"Staff_Massage_type", "19", "19", "", Load<Json_Staff_Massage>},
    {"Staff_Massage_inven", "6", "-1", "Staff_Massage_inven 6 is outside -1 to 5", Load<Json_Staff_Massage>},
    {"Staff_Massage_lv", "12", "0", "Staff_Massage_lv 12 is outside 0 to 11", Load<Json_Staff_Massage>},
    {"Staff_Massage_training", "10", "10", "", Load<Json_Staff_Massage>},
    {"Staff_Massage_training", "11", "0", "Staff_Massage_training 11 is outside 0 to 10", Load<Json_Staff_Massage>},
    {"Staff_Massage_speed", "1e300", "0.0", "Staff_Massage_speed 1e+300 is outside 0 to 1", Load<Json_Staff_Massage>},
    {"Staff_Massage_time", "-5", "0.0", "Staff_Massage_time -5 is outside 0 to 39600", Load<Json_Staff_Massage>},
    {"Staff_Massage_tip", "-3", "0", "Staff_Massage_tip -3 is outside 0 to ", Load<Json_Staff_Massage>},
    {"Staff_Massage_hp", "170", "170", "", Load<Json_Staff_Massage>},
    {"Staff_Hair_get", "2", "0", "field Staff_Hair_get 2 is outside 0 to 1; the shipped 0 is used",
     Load<Json_Staff_Hair>},
    {"Staff_Hair_inven", "4", "-1", "Staff_Hair_inven 4 is outside -1 to 3", Load<Json_Staff_Hair>},
    {"Staff_Hair_lv", "-1", "1", "Staff_Hair_lv -1 is outside 0 to 11; the shipped 1 is used", Load<Json_Staff_Hair>},
    {"Staff_Hair_material", "-1", "0", "Staff_Hair_material -1 is outside 0 to", Load<Json_Staff_Hair>},
    // Staff places: a place bound to no slot that exists.
    {"Staff_Massage_inven_index", "6", "-1", "Staff_Massage_inven_index 6 is outside -1 to 5",
     Load<Json_Staff_Massage_Inven>},
    {"Staff_Massage_inven_cooltime", "-5", "0.0", "Staff_Massage_inven_cooltime -5 is outside 0 to ",
     Load<Json_Staff_Massage_Inven>},
    {"Staff_Hair_inven_index", "3", "3", "", Load<Json_Staff_Hair_Inven>},
    {"Staff_Hair_inven_index", "4", "-1", "Staff_Hair_inven_index 4 is outside -1 to 3", Load<Json_Staff_Hair_Inven>},
    {"Staff_Hair_inven_get", "-1", "0", "Staff_Hair_inven_get -1 is outside 0 to 1", Load<Json_Staff_Hair_Inven>},
    // Business staff.
    {"Staff_Business_lv", "0", "1", "Staff_Business_lv 0 is outside 1 to 20; the shipped 1 is used",
     Load<Json_Staff_Business>},
    {"Staff_Business_lv", "20", "20", "", Load<Json_Staff_Business>},
    {"Staff_Business_get", "3", "1", "Staff_Business_get 3 is outside 0 to 2; the shipped 1 is used",
     Load<Json_Staff_Business>},
    {"Staff_Business_work", "-2", "1", "Staff_Business_work -2 is outside -1 to 1", Load<Json_Staff_Business>},
    {"Staff_Business_work_time", "1e300", "0.0", "Staff_Business_work_time 1e+300 is outside 0 to 325",
     Load<Json_Staff_Business>},
    {"Staff_Business_rest_time", "351", "0.0", "Staff_Business_rest_time 351 is outside 0 to 350",
     Load<Json_Staff_Business>},
    {"Staff_Business_time", "3000000", "3000000.0", "", Load<Json_Staff_Business>},  // a month away counts
    {"Staff_Business_notice", "7", "0", "Staff_Business_notice 7 is outside 0 to 1", Load<Json_Staff_Business>},
    // Dictionaries.
    {"Dictionary_Staff_Massage_Get", "2", "0", "Dictionary_Staff_Massage_Get 2 is outside 0 to 1",
     Load<Json_Dictionary_Staff_Massage>},
    {"Dictionary_Staff_Hair_Notice", "-1", "0", "Dictionary_Staff_Hair_Notice -1 is outside 0 to 1",
     Load<Json_Dictionary_Staff_Hair>},
    // Facilities and skills.
    {"Massage_get", "2", "0", "Massage_get 2 is outside 0 to 1", Load<Json_MassageObject>},
    {"Massage_set", "1", "1", "", Load<Json_MassageObject>},
    {"Hair_set", "-1", "0", "Hair_set -1 is outside 0 to 1", Load<Json_Hair_Object>},
    {"Restroom_get", "5", "0", "Restroom_get 5 is outside 0 to 1", Load<Json_Rest_Object>},
    {"Skill_massage_lv", "0", "1", "Skill_massage_lv 0 is outside 1 to ", Load<Json_Skill_Massage>},
    {"Skill_massage_lv", "40", "40", "", Load<Json_Skill_Massage>},
    {"Skill_massage_exp", "-9", "0", "Skill_massage_exp -9 is outside 0 to ", Load<Json_Skill_Massage>},
    // Rest cushions.
    {"Cushion_staff", "6", "-1", "Cushion_staff 6 is outside -1 to 5", Load<Json_Rest_Cushion>},
    {"Cushion_position", "2", "-1", "Cushion_position 2 is outside -1 to 1", Load<Json_Rest_Cushion>},
    {"Cushion_time", "1e300", "0.0", "Cushion_time 1e+300 is outside 0 to 39600", Load<Json_Rest_Cushion>},
    {"Cushion_using", "1", "1", "", Load<Json_Rest_Cushion>},
    // Wigs and the sale stand.
    {"Hair_Wig_Lv", "-4", "1", "Hair_Wig_Lv -4 is outside 1 to ", Load<Json_Hair_Wig>},
    {"Hair_Wig_Craft_Time", "-1e300", "0.0", "Hair_Wig_Craft_Time -1e+300 is outside 0 to ", Load<Json_Hair_Wig>},
    {"Hair_Wig_Expected_Value", "1000", "0", "Hair_Wig_Expected_Value 1000 is outside 0 to 99", Load<Json_Hair_Wig>},
    {"Hair_Wig_Expected_Value", "99", "99", "", Load<Json_Hair_Wig>},
    {"Hair_Wig_Stand", "6", "-1", "Hair_Wig_Stand 6 is outside -1 to 5", Load<Json_Hair_Wig>},
    {"Hair_Wig_Value", "-2", "0", "Hair_Wig_Value -2 is outside 0 to ", Load<Json_Hair_Wig>},
    {"Salestand_Item_Index", "116", "-1", "Salestand_Item_Index 116 is outside -1 to 115", Load<Json_Salestand_Item>},
    {"Salestand_Item_Index", "115", "115", "", Load<Json_Salestand_Item>},
    {"Salestand_Item_Value", "-2", "0", "Salestand_Item_Value -2 is outside 0 to ", Load<Json_Salestand_Item>},
};

// The checks inside the loop are EXPECTs, so one failing case does not hide the later ones, and
// the trace names the field and value that failed.
TEST_F(SavedRangesTest, ASavedNumberPlayCannotProduceGivesWayToTheShippedValueWithALogLine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.field) + " saved as " + c.saved);
    // Without this a line from an earlier case would count for the next. Staff_Massage_work 3 logs
    // a correction, and the following case saves 2 in the same field and expects no such line.
    plat::Log::Clear();
    EXPECT_EQ(c.load(*this, c.field, c.saved), c.loaded);
    const std::string logged = c.logged;
    if (!logged.empty()) {
      EXPECT_TRUE(plat::Log::Contains(logged)) << "expected a log line containing: " << logged;
    } else {
      // A load may log other things, so only lines holding "field " and the field's name are
      // refused, not a log with lines in it. The match is by prefix too: a line about a longer
      // field name that starts the same way would also fail the case.
      for (const auto& line : plat::Log::Lines())
        EXPECT_EQ(line.find(std::string("field ") + c.field), std::string::npos) << "said of a good value: " << line;
    }
  }
}

// Every shipped row lies inside the ranges, so none of them is ever replaced or held.
template <typename Table>
void ExpectShippedRowsInRange() {
  using Rec = typename Table::Record;
  // The rows are read straight into records, with no table loaded, so a correction shows up in the
  // text ReadField fills and not in the log.
  const TableInfo info = Table::Info();
  const plat::Json rows = ShippedRows(info);
  // This ASSERT leaves only this function, so the calls for the other tables still run.
  ASSERT_FALSE(rows.empty()) << info.resource;
  for (const auto& row : rows) {
    // A new record for each row keeps values of the row before from leaking into this one.
    Rec rec;
    for (const auto& f : Rec::Fields()) {
      // Fields that are not saved, or that the row leaves out, give nothing to compare with a
      // range.
      if (!f.saved || !row.contains(f.name)) continue;
      // Declared inside the loop so that a correction of one field is not reported again for the
      // next.
      std::string correction;
      // Both signs are needed: the read has to succeed, and the correction text has to stay empty,
      // which shows that the value was taken as shipped.
      EXPECT_TRUE(record::ReadField(rec, f, row[f.name], &correction)) << info.resource << " " << f.name;
      EXPECT_EQ(correction, "") << info.resource << " row " << row.value("index", -1) << " " << f.name;
    }
  }
}

// The list holds the same tables as kCases. A table that gains ranges and cases there needs a line
// here as well, because nothing ties the two lists together.
TEST(SavedRanges, EveryShippedRowLiesInsideItsTablesRanges) {
  ExpectShippedRowsInRange<Json_Staff_Massage>();
  ExpectShippedRowsInRange<Json_Staff_Hair>();
  ExpectShippedRowsInRange<Json_Staff_Massage_Inven>();
  ExpectShippedRowsInRange<Json_Staff_Hair_Inven>();
  ExpectShippedRowsInRange<Json_Staff_Business>();
  ExpectShippedRowsInRange<Json_Dictionary_Staff_Massage>();
  ExpectShippedRowsInRange<Json_Dictionary_Staff_Hair>();
  ExpectShippedRowsInRange<Json_MassageObject>();
  ExpectShippedRowsInRange<Json_Hair_Object>();
  ExpectShippedRowsInRange<Json_Rest_Object>();
  ExpectShippedRowsInRange<Json_Skill_Massage>();
  ExpectShippedRowsInRange<Json_Rest_Cushion>();
  ExpectShippedRowsInRange<Json_Hair_Wig>();
  ExpectShippedRowsInRange<Json_Salestand_Item>();
}

// The slot, look and wig bounds follow the shipped tables they name.
TEST(SavedRanges, SlotAndWigBoundsMatchTheShippedTables) {
  // The row counts are compared with the constants, so adding or removing a slot in a shipped
  // table fails here until its constant is changed too.
  EXPECT_EQ(ShippedRows(Json_Staff_Massage::Info()).size(), size_t(saved_range::kMassageStaffSlots));
  EXPECT_EQ(ShippedRows(Json_Staff_Hair::Info()).size(), size_t(saved_range::kHairStaffSlots));
  EXPECT_EQ(ShippedRows(Json_Salestand_Item::Info()).size(), size_t(saved_range::kStandSlots));
  const plat::Json wigs = ShippedRows(Json_Hair_Wig::Info());
  // This has to stop the test on a mismatch, since front and back below must not be called on an
  // empty array.
  ASSERT_EQ(wigs.size(), size_t(saved_range::kWigKinds));
  EXPECT_EQ(wigs.front()["index"], saved_range::kFirstWigId);
  // Ids are expected to run without gaps, so the last is the first plus the count less one: three
  // wigs starting at 10 would end at 12. Only the two ends are checked, and they are taken by file
  // order.
  EXPECT_EQ(wigs.back()["index"], saved_range::kFirstWigId + saved_range::kWigKinds - 1);
}

}  // namespace
