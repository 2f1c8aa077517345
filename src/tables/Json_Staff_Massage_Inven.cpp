/*
 * Describes the places of the massage staff list to the shared table code: the stored fields with
 * their ranges, and the table's keys and log texts.
 */
#include "tables/Json_Staff_Massage_Inven.h"

#include "tables/SavedRanges.h"

// All four values must be given; leaving a place empty takes an explicit -1 for staff_index, since
// the struct's default is not used here.
Data_Massage_Inven::Data_Massage_Inven(int id, int get, double cooltime, int staff_index)
    : index(id),
      Staff_Massage_inven_get(get),
      Staff_Massage_inven_cooltime(cooltime),
      Staff_Massage_inven_index(staff_index) {}

const FieldList<Data_Massage_Inven>& Data_Massage_Inven::Fields() {
  using D = Data_Massage_Inven;
  // The cooltime is stored too, so a place that is being skipped as not free is still skipped
  // after a load.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Staff_Massage_inven_get", &D::Staff_Massage_inven_get, true, saved_range::kYesNo},
      {"Staff_Massage_inven_cooltime", &D::Staff_Massage_inven_cooltime, true, saved_range::kCount},
      {"Staff_Massage_inven_index", &D::Staff_Massage_inven_index, true, saved_range::kMassageSlot},
  };
  return fields;
}

TableInfo Json_Staff_Massage_Inven::Info() {
  // The log words name the table, not its user-data key.
  return {"00_Json/JsonData_11_Staff_Massage_Inven",
          "Inven_Massage",
          "Inven_Massage",
          "Successfully updated Staff_Massage_Inven data",
          "Got error setting user data Ancestor to Staff_Massage_Inven",
          "Inven Massage",
          TableFamily::ByPosition};
}
