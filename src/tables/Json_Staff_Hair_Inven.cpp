/*
 * Describes the places of the hair staff list to the shared table code: the stored fields with
 * their ranges, and the table's keys and log texts.
 */
#include "tables/Json_Staff_Hair_Inven.h"

#include "tables/SavedRanges.h"

// Pass -1 as staff_index for a place with nobody bound; 0 is already the first staff record.
Data_Hair_Inven::Data_Hair_Inven(int id, int get, double cooltime, int staff_index)
    : index(id), Staff_Hair_inven_get(get), Staff_Hair_inven_cooltime(cooltime), Staff_Hair_inven_index(staff_index) {}

const FieldList<Data_Hair_Inven>& Data_Hair_Inven::Fields() {
  using D = Data_Hair_Inven;
  // The bound position uses kHairSlot, the range of the staff record's own Staff_Hair_inven, so a
  // change to that range affects both tables.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Staff_Hair_inven_get", &D::Staff_Hair_inven_get, true, saved_range::kYesNo},
      {"Staff_Hair_inven_cooltime", &D::Staff_Hair_inven_cooltime, true, saved_range::kCount},
      {"Staff_Hair_inven_index", &D::Staff_Hair_inven_index, true, saved_range::kHairSlot},
  };
  return fields;
}

TableInfo Json_Staff_Hair_Inven::Info() {
  // The log words name the table, not its user-data key.
  return {"00_Json/JsonData_12_Staff_Hair_Inven",
          "Inven_Hair",
          "Inven_Hair",
          "Successfully updated Staff_Hair_Inven data",
          "Got error setting user data Ancestor to Staff_Hair_Inven",
          "Inven Hair",
          TableFamily::ByPosition};
}
