/*
 * Describes the hair room's objects to the shared JsonTable base, which does the loading, saving
 * and equipping. Fields ties text keys to row members, while CategoryNames, Lists and MergeLists
 * give the same twelve categories in parallel order. CategoryOf derives a row's category from its
 * index. The cheat and the owned count work on the rows as the player holds them now.
 */
#include "tables/Json_Hair_Object.h"

#include "tables/SavedRanges.h"

const FieldList<Data_HairObject>& Data_HairObject::Fields() {
  using R = Data_HairObject;
  // Built once, on the first call. Only the owned and shown flags carry a yes/no range; prices,
  // honor and texts have none.
  static const FieldList<R> fields = {
      {"index", &R::index, true},
      {"Hair_add_ability", &R::Hair_add_ability},
      {"Hair_add_honor", &R::Hair_add_honor},
      {"Hair_need_honor", &R::Hair_need_honor},
      {"Hair_buy", &R::Hair_buy},
      {"Hair_get", &R::Hair_get, true, saved_range::kYesNo},
      {"Hair_set", &R::Hair_set, true, saved_range::kYesNo},
      {"Hair_name", &R::Hair_name},
      {"Hair_content", &R::Hair_content},
      {"Hair_field_01", &R::Hair_field_01},
      {"Hair_field_02", &R::Hair_field_02},
      {"Hair_field_03", &R::Hair_field_03},
  };
  return fields;
}

TableInfo Json_Hair_Object::Info() {
  return {"00_Json/JsonData_03_object_hair",
          "Object_Hair",
          "Object_Hair",
          "Successfully updated Object_Hair",
          "Got error setting user data Ancestor to Object_Hair",
          "Object Hair",
          TableFamily::MatchByIndex};
}

const std::vector<std::string>& Json_Hair_Object::CategoryNames() {
  // Chairs are spelled HairChair_01 but mirrors Hair_Mirror_01; callers must pass these exact
  // spellings.
  static const std::vector<std::string> names = {"Hair_SaleStand", "HairChair_01",   "HairChair_02",   "HairChair_03",
                                                 "HairChair_04",   "Hair_Mirror_01", "Hair_Mirror_02", "Hair_Mirror_03",
                                                 "Hair_Mirror_04", "Hair_Prop",      "Hair_Lamp",      "Hair_Train"};
  return names;
}

std::vector<List<Data_HairObject>*> Json_Hair_Object::Lists() {
  return {&List_Hair_SaleStand, &List_Hair_Chair_01,  &List_Hair_Chair_02,  &List_Hair_Chair_03,
          &List_Hair_Chair_04,  &List_Hair_Mirror_01, &List_Hair_Mirror_02, &List_Hair_Mirror_03,
          &List_Hair_Mirror_04, &List_Hair_Prop,      &List_Hair_Lamp,      &List_Hair_Train};
}

std::vector<List<Data_HairObject>*> Json_Hair_Object::MergeLists() {
  // A category added or moved here needs the same change in Lists and CategoryNames.
  return {&Local_List_Hair_SaleStand, &Local_List_Hair_Chair_01,  &Local_List_Hair_Chair_02,
          &Local_List_Hair_Chair_03,  &Local_List_Hair_Chair_04,  &Local_List_Hair_Mirror_01,
          &Local_List_Hair_Mirror_02, &Local_List_Hair_Mirror_03, &Local_List_Hair_Mirror_04,
          &Local_List_Hair_Prop,      &Local_List_Hair_Lamp,      &Local_List_Hair_Train};
}

int Json_Hair_Object::CategoryOf(const Data_HairObject& row) const {
  // The final argument is false here but true for the massage and rest tables, so this line cannot
  // be copied between them unchanged.
  return object_band::CategoryOf(row.index, object_band::kHair, int(CategoryNames().size()), false);
}

void Json_Hair_Object::Cheat_GetAll() {
  // The hair room's own part (tutorial groups, building the stand and chairs,
  // showing the variants) belongs to the room; this is the table's part.
  for (const auto& name : CategoryNames()) {
    for (auto& row : *Category_List(name)) row->Hair_get = 1;
    Json_Equip(name, 0);
  }
  Save_Json_HairObject();
}

int Json_Hair_Object::Count_Owned_Object(int object_id) const {
  int owned = 0;
  // The comparison adds 1 or 0: rows with Hair_get 1, 0 and 1 give 2, and no matching row gives 0.
  for (const auto& row : Rows_With_Index(object_id)) owned += row->Hair_get == 1;
  return owned;
}
