/*
 * Describes the rest room's cushion looks and decorations to the shared JsonTable base, which does
 * the loading, saving and equipping. CategoryNames, Lists and MergeLists run in parallel over
 * seven categories, and CategoryOf derives a row's category from its index. The cheat marks
 * working rows as owned, equips the first variant of each category and then saves.
 */
#include "tables/Json_Rest_Object.h"

#include "tables/SavedRanges.h"

const FieldList<Data_RestObject>& Data_RestObject::Fields() {
  using R = Data_RestObject;
  // Restroom_cushion_time is the one double here and, like the prices, has no saved range; only
  // the owned and shown flags do.
  static const FieldList<R> fields = {
      {"index", &R::index, true},
      {"Restroom_cushion_time", &R::Restroom_cushion_time},
      {"Restroom_add_ability", &R::Restroom_add_ability},
      {"Restroom_add_honor", &R::Restroom_add_honor},
      {"Restroom_need_honor", &R::Restroom_need_honor},
      {"Restroom_buy", &R::Restroom_buy},
      {"Restroom_get", &R::Restroom_get, true, saved_range::kYesNo},
      {"Restroom_set", &R::Restroom_set, true, saved_range::kYesNo},
      {"Restroom_name", &R::Restroom_name},
      {"Restroom_content", &R::Restroom_content},
      {"Restroom_field_01", &R::Restroom_field_01},
      {"Restroom_field_02", &R::Restroom_field_02},
      {"Restroom_field_03", &R::Restroom_field_03},
  };
  return fields;
}

TableInfo Json_Rest_Object::Info() {
  return {"00_Json/JsonData_02_object_restroom",
          "Object_Rest",
          "Object_Rest",
          "Successfully updated Object_Rest",
          "Got error setting user data Ancestor to Object_Rest",
          "Object Rest",
          TableFamily::MatchByIndex};
}

const std::vector<std::string>& Json_Rest_Object::CategoryNames() {
  // Positions 0 to 2 are the cushions, 3 the bookcase and 6 the face rug; Lists and MergeLists
  // must keep this order.
  static const std::vector<std::string> names = {"Cushion_01",        "Cushion_02",        "Cushion_03",
                                                 "Restroom_Bookcase", "Restroom_Snackbar", "Restroom_Rug",
                                                 "Restroom_FaceRug"};
  return names;
}

std::vector<List<Data_RestObject>*> Json_Rest_Object::Lists() {
  return {&List_Rest_Cushion_01, &List_Rest_Cushion_02, &List_Rest_Cushion_03, &List_Rest_Bookcase,
          &List_Rest_Snackbar,   &List_Rest_Rug,        &List_Rest_FaceRug};
}

std::vector<List<Data_RestObject>*> Json_Rest_Object::MergeLists() {
  return {&Local_List_Rest_Cushion_01, &Local_List_Rest_Cushion_02, &Local_List_Rest_Cushion_03,
          &Local_List_Rest_Bookcase,   &Local_List_Rest_Snackbar,   &Local_List_Rest_Rug,
          &Local_List_Rest_FaceRug};
}

int Json_Rest_Object::CategoryOf(const Data_RestObject& row) const {
  // The count, 7 at present, is taken from the names, so a new category needs no second number
  // here.
  return object_band::CategoryOf(row.index, object_band::kRest, int(CategoryNames().size()), true);
}

void Json_Rest_Object::Cheat_GetAll() {
  // Buying the cushion places and showing the looks belong to the rest room;
  // this is the table's part, in the order the room walks the categories.
  for (const char* name : {"Cushion_01", "Cushion_02", "Cushion_03", "Restroom_Snackbar", "Restroom_Bookcase",
                           "Restroom_FaceRug", "Restroom_Rug"}) {
    // The names above are written out rather than taken from CategoryNames, so renaming a category
    // means changing both. The list pointer is dereferenced unchecked, so each name has to have a
    // list.
    for (auto& row : *Category_List(name)) row->Restroom_get = 1;
    // Runs after the ownership loop, so the variant shown is already owned.
    Json_Equip(name, 0);
  }
  Save_Json_RestroomObject();
}

int Json_Rest_Object::Count_Owned_Object(int object_id) const {
  int owned = 0;
  // Rows sharing an id count separately: two owned give 2, one of two gives 1, an unknown id gives
  // 0.
  for (const auto& row : Rows_With_Index(object_id)) owned += row->Restroom_get == 1;
  return owned;
}
