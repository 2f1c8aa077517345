/*
 * Describes the massage room's objects to the shared JsonTable base and works out the apple totals
 * that depend on them. CategoryNames, Lists and MergeLists run in parallel over twelve categories,
 * and CategoryOf derives a row's category from its index. Get_AttendApple builds on Get_MaxApple,
 * which sums the owned counters. Changes go to the working rows first and reach the save through
 * Save_Json_MassageObject.
 */
#include "tables/Json_MassageObject.h"

#include "tables/SavedRanges.h"

// Seven ints in a row can be swapped without a compiler error; they follow the member order, with
// `special` alone at the end.
Data_MassageObject::Data_MassageObject(int id, int add_ability, int add_honor, int need_honor, int buy, int get,
                                       int set, const std::string& name, const std::string& content,
                                       const std::string& field_01, const std::string& field_02,
                                       const std::string& field_03, int special)
    : index(id),
      Massage_add_ability(add_ability),
      Massage_add_honor(add_honor),
      Massage_need_honor(need_honor),
      Massage_buy(buy),
      Massage_get(get),
      Massage_set(set),
      Massage_name(name),
      Massage_content(content),
      Massage_field_01(field_01),
      Massage_field_02(field_02),
      Massage_field_03(field_03),
      Massage_special(special) {}

const FieldList<Data_MassageObject>& Data_MassageObject::Fields() {
  using D = Data_MassageObject;
  // Each key is paired with a member pointer; a new member stays unknown to code that walks this
  // list until it has an entry.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Massage_add_ability", &D::Massage_add_ability},
      {"Massage_add_honor", &D::Massage_add_honor},
      {"Massage_need_honor", &D::Massage_need_honor},
      {"Massage_buy", &D::Massage_buy},
      {"Massage_get", &D::Massage_get, true, saved_range::kYesNo},
      {"Massage_set", &D::Massage_set, true, saved_range::kYesNo},
      {"Massage_name", &D::Massage_name},
      {"Massage_content", &D::Massage_content},
      {"Massage_field_01", &D::Massage_field_01},
      {"Massage_field_02", &D::Massage_field_02},
      {"Massage_field_03", &D::Massage_field_03},
      {"Massage_special", &D::Massage_special},
  };
  return fields;
}

TableInfo Json_MassageObject::Info() {
  // Filled by position, so swapped strings still compile. The second is the key and the third the
  // snapshot list's name, which are equal here.
  return {"00_Json/JsonData_01_object_massage",
          "Object_Massage",
          "Object_Massage",
          "Successfully updated Object_Massage",
          "Got error setting user data Ancestor to Object_Massage",
          "Object Massage",
          TableFamily::MatchByIndex};
}

std::vector<List<Data_MassageObject>*> Json_MassageObject::Lists() {
  // Order matters: position 0 is Table_01 and position 6 the counter, matching CategoryNames and
  // MergeLists.
  return {&List_Massage_Table_01, &List_Massage_Table_02, &List_Massage_Table_03, &List_Massage_Table_04,
          &List_Massage_Table_05, &List_Massage_Table_06, &List_Massage_Counter,  &List_Massage_Window,
          &List_Massage_Frame,    &List_Massage_Rug,      &List_Massage_Pond,     &List_Massage_Prop};
}

std::vector<List<Data_MassageObject>*> Json_MassageObject::MergeLists() {
  return {&Local_List_Massage_Table_01, &Local_List_Massage_Table_02, &Local_List_Massage_Table_03,
          &Local_List_Massage_Table_04, &Local_List_Massage_Table_05, &Local_List_Massage_Table_06,
          &Local_List_Massage_Counter,  &Local_List_Massage_Window,   &Local_List_Massage_Frame,
          &Local_List_Massage_Rug,      &Local_List_Massage_Pond,     &Local_List_Massage_Prop};
}

const std::vector<std::string>& Json_MassageObject::CategoryNames() {
  // The six tables have no Massage_ prefix, unlike the other categories.
  static const std::vector<std::string> names = {"Table_01",      "Table_02",    "Table_03",        "Table_04",
                                                 "Table_05",      "Table_06",    "Massage_Counter", "Massage_Window",
                                                 "Massage_Frame", "Massage_Rug", "Massage_Pond",    "Massage_Prop"};
  return names;
}

int Json_MassageObject::CategoryOf(const Data_MassageObject& row) const {
  return object_band::CategoryOf(row.index, object_band::kMassage, int(CategoryNames().size()), true);
}

int Json_MassageObject::Get_MaxApple() const {
  int sum = 0;
  // Reads the working list, so a counter bought but not yet written already counts. Owned counters
  // of 500 and 700 beside an unowned one of 900 give 1200.
  for (const auto& row : List_Massage_Counter)
    if (row->Massage_get == 1) sum += row->Massage_add_ability;
  return sum;
}

int Json_MassageObject::Get_AttendApple() const {
  const int apples = Get_MaxApple();
  // Tests the sum rather than ownership, so owned counters whose abilities add up to 0 also give
  // 1000.
  return apples == 0 ? 1000 : apples;
}

void Json_MassageObject::Cheat_GetAll() {
  // The massage room's own part (buying tables 2 to 6, showing the variants)
  // belongs to the room; this is the table's part.
  for (const auto& name : CategoryNames()) {
    for (auto& row : *Category_List(name)) row->Massage_get = 1;
    Json_Equip(name, 0);
  }
  Save_Json_MassageObject();
}

int Json_MassageObject::Count_Owned_Object(int object_id) const {
  int owned = 0;
  // Only a flag of exactly 1 counts as owned.
  for (const auto& row : Rows_With_Index(object_id)) owned += row->Massage_get == 1;
  return owned;
}
