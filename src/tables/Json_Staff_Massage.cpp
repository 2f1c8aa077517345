/*
 * Describes the massage staff slots to the shared table code and adjusts each row's work state as
 * it is read. Every field is stored, with a range for each number except the index. The rows are
 * kept by position, so nothing here adds, removes or sorts them; Count_Staff_Massage() tells hired
 * slots from vacant ones by the get field alone.
 */
#include "tables/Json_Staff_Massage.h"

#include "tables/SavedRanges.h"

#include "tables/StaffWork.h"

// Arguments follow the order of the struct's fields. Unlike the hair staff's constructor there is
// no material between tip and honor, so an argument list cannot be carried over from one to the
// other unchanged.
Data_Staff_Massage::Data_Staff_Massage(int id, int type, int stat, int inven, int lv, int get, int work, int tired,
                                       double time, int training, double speed, int tip, int honor, int hp,
                                       const std::string& field_01, const std::string& field_02,
                                       const std::string& field_03, const std::string& field_04)
    : index(id),
      Staff_Massage_type(type),
      Staff_Massage_stat(stat),
      Staff_Massage_inven(inven),
      Staff_Massage_lv(lv),
      Staff_Massage_get(get),
      Staff_Massage_work(work),
      Staff_Massage_tired(tired),
      Staff_Massage_time(time),
      Staff_Massage_training(training),
      Staff_Massage_speed(speed),
      Staff_Massage_tip(tip),
      Staff_Massage_honor(honor),
      Staff_Massage_hp(hp),
      Staff_Massage_field_01(field_01),
      Staff_Massage_field_02(field_02),
      Staff_Massage_field_03(field_03),
      Staff_Massage_field_04(field_04) {}

const FieldList<Data_Staff_Massage>& Data_Staff_Massage::Fields() {
  // A saved slot carries every field, the label keys included.
  using D = Data_Staff_Massage;
  // The strings are the keys that values are stored under, so renaming one would cut it off from
  // saves already written. The list is built on the first call, and later calls get a reference to
  // the same one.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Staff_Massage_type", &D::Staff_Massage_type, true, saved_range::kStaffLook},
      {"Staff_Massage_stat", &D::Staff_Massage_stat, true, saved_range::kStaffGrade},
      {"Staff_Massage_inven", &D::Staff_Massage_inven, true, saved_range::kMassageSlot},
      {"Staff_Massage_lv", &D::Staff_Massage_lv, true, saved_range::kStaffLevel},
      {"Staff_Massage_get", &D::Staff_Massage_get, true, saved_range::kYesNo},
      {"Staff_Massage_work", &D::Staff_Massage_work, true, saved_range::kStaffWork},
      {"Staff_Massage_tired", &D::Staff_Massage_tired, true, saved_range::kCount},
      {"Staff_Massage_time", &D::Staff_Massage_time, true, saved_range::kRestSeconds},
      {"Staff_Massage_training", &D::Staff_Massage_training, true, saved_range::kStaffTraining},
      {"Staff_Massage_speed", &D::Staff_Massage_speed, true, saved_range::kStaffSpeed},
      {"Staff_Massage_tip", &D::Staff_Massage_tip, true, saved_range::kCount},
      {"Staff_Massage_honor", &D::Staff_Massage_honor, true, saved_range::kCount},
      {"Staff_Massage_hp", &D::Staff_Massage_hp, true, saved_range::kCount},
      {"Staff_Massage_field_01", &D::Staff_Massage_field_01, true},
      {"Staff_Massage_field_02", &D::Staff_Massage_field_02, true},
      {"Staff_Massage_field_03", &D::Staff_Massage_field_03, true},
      {"Staff_Massage_field_04", &D::Staff_Massage_field_04, true},
  };
  return fields;
}

TableInfo Json_Staff_Massage::Info() {
  // The first string is the path of the table's data; the two after it are equal here but are
  // separate entries, so a rename has to consider both.
  return {"00_Json/JsonData_05_staff_massage",
          "Staff_Massage",
          "Staff_Massage",
          "Successfully updated Staff_Massage data",
          "Got error setting user data Ancestor to Staff_Massage",
          "Staff Massage",
          TableFamily::ByPosition};
}

// Runs on one row at a time and changes it in place. Because the value is replaced in the row
// itself, code that looks at the list afterwards sees the adjusted state, not the stored one.
void Json_Staff_Massage::OnRowRead(Data_Staff_Massage& row) {
  row.Staff_Massage_work = StaffWorkAfterLoad(row.Staff_Massage_work);
}
