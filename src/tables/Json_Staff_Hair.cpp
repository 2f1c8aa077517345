/*
 * Describes the hair staff slots to the shared table code and adjusts each row's work state as it
 * is read. Fields() lists what is stored and the range for each number, Info() gives the keys and
 * log texts, and OnRowRead() passes the work state through the same StaffWorkAfterLoad() that the
 * massage staff use.
 */
#include "tables/Json_Staff_Hair.h"

#include "tables/SavedRanges.h"

#include "tables/StaffWork.h"

// Fills every field, so none of the struct's default values survive, such as level 1 or look -1.
// Time and speed are doubles among ints: swapping time with training still compiles, but cuts the
// fraction off the time.
Data_Staff_Hair::Data_Staff_Hair(int id, int type, int stat, int inven, int lv, int get, int work, int tired,
                                 double time, int training, double speed, int tip, int material, int honor, int hp,
                                 const std::string& field_01, const std::string& field_02, const std::string& field_03,
                                 const std::string& field_04)
    : index(id),
      Staff_Hair_type(type),
      Staff_Hair_stat(stat),
      Staff_Hair_inven(inven),
      Staff_Hair_lv(lv),
      Staff_Hair_get(get),
      Staff_Hair_work(work),
      Staff_Hair_tired(tired),
      Staff_Hair_time(time),
      Staff_Hair_training(training),
      Staff_Hair_speed(speed),
      Staff_Hair_tip(tip),
      Staff_Hair_material(material),
      Staff_Hair_honor(honor),
      Staff_Hair_hp(hp),
      Staff_Hair_field_01(field_01),
      Staff_Hair_field_02(field_02),
      Staff_Hair_field_03(field_03),
      Staff_Hair_field_04(field_04) {}

const FieldList<Data_Staff_Hair>& Data_Staff_Hair::Fields() {
  // A saved slot carries every field, the label keys included.
  using D = Data_Staff_Hair;
  // A new field in the struct needs its own entry here, or the table code does not know of it. The
  // index and the four labels have no range. Material is the one entry with no counterpart in the
  // massage staff's list.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Staff_Hair_type", &D::Staff_Hair_type, true, saved_range::kStaffLook},
      {"Staff_Hair_stat", &D::Staff_Hair_stat, true, saved_range::kStaffGrade},
      {"Staff_Hair_inven", &D::Staff_Hair_inven, true, saved_range::kHairSlot},
      {"Staff_Hair_lv", &D::Staff_Hair_lv, true, saved_range::kStaffLevel},
      {"Staff_Hair_get", &D::Staff_Hair_get, true, saved_range::kYesNo},
      {"Staff_Hair_work", &D::Staff_Hair_work, true, saved_range::kStaffWork},
      {"Staff_Hair_tired", &D::Staff_Hair_tired, true, saved_range::kCount},
      {"Staff_Hair_time", &D::Staff_Hair_time, true, saved_range::kRestSeconds},
      {"Staff_Hair_training", &D::Staff_Hair_training, true, saved_range::kStaffTraining},
      {"Staff_Hair_speed", &D::Staff_Hair_speed, true, saved_range::kStaffSpeed},
      {"Staff_Hair_tip", &D::Staff_Hair_tip, true, saved_range::kCount},
      {"Staff_Hair_material", &D::Staff_Hair_material, true, saved_range::kCount},
      {"Staff_Hair_honor", &D::Staff_Hair_honor, true, saved_range::kCount},
      {"Staff_Hair_hp", &D::Staff_Hair_hp, true, saved_range::kCount},
      {"Staff_Hair_field_01", &D::Staff_Hair_field_01, true},
      {"Staff_Hair_field_02", &D::Staff_Hair_field_02, true},
      {"Staff_Hair_field_03", &D::Staff_Hair_field_03, true},
      {"Staff_Hair_field_04", &D::Staff_Hair_field_04, true},
  };
  return fields;
}

TableInfo Json_Staff_Hair::Info() {
  // The strings are told apart only by their order, so two swapped ones would still compile.
  // ByPosition goes with the empty MergeLists(): this table has a single list.
  return {"00_Json/JsonData_06_staff_hair",
          "Staff_Hair",
          "Staff_Hair",
          "Successfully updated Staff_Hair data",
          "Got error setting user data Ancestor to Staff_Hair",
          "Staff Hair",
          TableFamily::ByPosition};
}

// Only the work state is rewritten; tiredness and the time left stay as they were read.
void Json_Staff_Hair::OnRowRead(Data_Staff_Hair& row) { row.Staff_Hair_work = StaffWorkAfterLoad(row.Staff_Hair_work); }
