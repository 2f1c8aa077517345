/*
 * Describes the rest room's cushion rows to the shared table base and clears a row when its place
 * is freed.
 */
#include "tables/Json_Rest_Cushion.h"

#include "tables/SavedRanges.h"

void Data_Cushion::Data_Cushion_Initialize() {
  // `index` is left alone, so the row keeps its identity; -1 for staff and position matches a new
  // row's defaults.
  Cushion_using = 0;
  Cushion_time = 0.0;
  Cushion_staff = -1;
  Cushion_position = -1;
}

const FieldList<Data_Cushion>& Data_Cushion::Fields() {
  using R = Data_Cushion;
  static const FieldList<R> fields = {
      {"index", &R::index, true},
      {"Cushion_using", &R::Cushion_using, true, saved_range::kYesNo},
      {"Cushion_time", &R::Cushion_time, true, saved_range::kRestSeconds},
      {"Cushion_staff", &R::Cushion_staff, true, saved_range::kAnyStaffSlot},
      {"Cushion_position", &R::Cushion_position, true, saved_range::kCushionRoom},
  };
  return fields;
}

TableInfo Json_Rest_Cushion::Info() {
  // This table is ByPosition and offers no merge lists, unlike the object tables, which are
  // MatchByIndex.
  return {"00_Json/JsonData_08_cushion_restroom",
          "Rest_Cushion",
          "Rest_Cushion",
          "Successfully updated Rest_Cushion data",
          "Got error setting user data Ancestor to Rest_Cushion",
          "Rest Cushion",
          TableFamily::ByPosition};
}
