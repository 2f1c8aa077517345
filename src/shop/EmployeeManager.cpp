/*
 * Rolls a candidate staff member for the massage room or the hair room and, on acceptance, writes
 * it into the saved tables. Opening a hire remembers the class, the staff position and the place;
 * the roll then builds a fresh record from that position's row, and a repick rolls again with the
 * same remembered values. Accepting writes the tables first and runs the report checks after,
 * since those checks read what was just written. A roll must come before the keep step, which uses
 * the remembered position without checking it again.
 */
#include "shop/EmployeeManager.h"

#include <algorithm>

#include "core/UIManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Tutorial.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Staff_Business.h"

namespace {

// What a grade is worth. The grade itself is the index into the table below, so the order of the
// rows matters.
struct GradeValues {
  double speed;
  int tip;
  int hp;
};
// A new grade needs both a higher kGrades and a row here, as a missing row would be filled with
// zeros. Grade 2, for example, gives speed 0.15, tip 10 and hp 18.
constexpr GradeValues kByGrade[EmployeeManager::kGrades] = {
    {0.1, 10, 20}, {0.1, 7, 30}, {0.15, 10, 18}, {0.08, 15, 20}};

// With no tutorial table loaded the hire counts as pending, so massage rolls then give the fixed
// newcomer.
bool Hire_Tutorial_Pending() {
  return !Json_Tutorial::instance || !Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_EmployeeStaff);
}

// A look is drawn only among kinds with both a portrait and a dictionary row:
// a look past the dictionary would have no name, no greeting and never be met.
int Random_Look(const std::vector<std::string>& portraits, size_t kinds) {
  // Zero kinds means there is no dictionary to limit the draw, so the portraits alone set the
  // range. With 12 portraits and 10 dictionary rows the looks drawn are 0..9.
  const size_t looks = kinds > 0 ? std::min(portraits.size(), kinds) : portraits.size();
  return plat::Random::Range(0, int(looks));
}

// Zero stands for an absent dictionary as well as an empty one; Random_Look treats both alike.
size_t Massage_Kinds() {
  auto* dictionary = Json_Dictionary_Staff_Massage::instance;
  return dictionary ? dictionary->List_Dictionary_Staff_Massage.size() : 0;
}

size_t Hair_Kinds() {
  auto* dictionary = Json_Dictionary_Staff_Hair::instance;
  return dictionary ? dictionary->List_Dictionary_Staff_Hair.size() : 0;
}

// Binds the staff record at `inven` to the place and saves the place table.
template <typename Place, typename Table>
void Bind_Place(Table* places, List<Place>& list, const std::shared_ptr<Place>& place, MaskedInt Place::*bound,
                int inven, void (Table::*save)()) {
  if (!places || !place) return;
  (*place).*bound = inven;
  // The caller's pointer may not be the table's own object, so the row with the same index is
  // replaced by it; otherwise the save could miss the new binding.
  for (auto& row : list) {
    if (int(row->index) != int(place->index)) continue;
    row = place;
    break;
  }
  (places->*save)();
}

// Marks the look collected in the dictionary (lighting the menu's notice) and saves it.
template <typename Row, typename Table>
void Collect_Look(Table* dictionary, List<Row>& rows, MaskedInt Row::*type, MaskedInt Row::*got, int look,
                  void (Table::*save)()) {
  if (!dictionary) return;
  for (auto& row : rows) {
    // A row already collected is skipped, so hiring a familiar look does not light the notice
    // again. The table is saved in either case.
    if (int((*row).*type) != look || int((*row).*got) != 0) continue;
    (*row).*got = 1;
    if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;
  }
  (dictionary->*save)();
}

}  // namespace

// The position is stored before the roll because the roll reads inven_num; the class and position
// then stay for Repick_Employee, and the place for Keep_Staff_Massage.
void EmployeeManager::Employee_Staff_Massage(const std::string& Class, int inven,
                                             std::shared_ptr<::Data_Massage_Inven> inven_massage) {
  staff_class = Class;
  inven_num = inven;
  Data_Massage_Inven = std::move(inven_massage);
  Employee_Data_Massage.reset();
  EmployeeData_Staff_Massage();
}

void EmployeeManager::Employee_Staff_Hair(const std::string& Class, int inven,
                                          std::shared_ptr<::Data_Hair_Inven> inven_hair) {
  staff_class = Class;
  inven_num = inven;
  Data_Hair_Inven = std::move(inven_hair);
  Employee_Data_Hair.reset();
  EmployeeData_Staff_Hair();
}

// Builds the candidate in a new record and publishes it in the last step, so rolling again and
// again leaves the staff table as it was until the candidate is kept.
void EmployeeManager::EmployeeData_Staff_Massage() {
  auto* staff = Json_Staff_Massage::instance;
  if (!staff || inven_num < 0 || inven_num >= int(staff->List_Massage_Staff.size())) {
    plat::Log::Error("No massage staff position " + std::to_string(inven_num) + " to hire into");
    return;
  }
  const Data_Staff_Massage& slot = *staff->List_Massage_Staff[size_t(inven_num)];
  auto candidate = std::make_shared<Data_Staff_Massage>();
  // The index and the four field values carry over from the row this record will replace; the
  // other values are rolled, fixed or taken from the grade.
  candidate->index = int(slot.index);
  candidate->Staff_Massage_lv = 1;
  // The tutorial newcomer, look 7 and grade 0, still goes through the grade table below and gets
  // speed 0.1, tip 10 and hp 20.
  if (Hire_Tutorial_Pending()) {
    candidate->Staff_Massage_type = kTutorialLook;
    candidate->Staff_Massage_stat = kTutorialGrade;
  } else {
    candidate->Staff_Massage_type = Random_Look(
        MassageManager::instance ? MassageManager::instance->Sprite_Popup_MassageStaff : std::vector<std::string>{},
        Massage_Kinds());
    candidate->Staff_Massage_stat = plat::Random::Range(0, kGrades);
  }
  candidate->Staff_Massage_inven = inven_num;
  candidate->Staff_Massage_get = 1;
  candidate->Staff_Massage_field_01 = std::string(slot.Staff_Massage_field_01);
  candidate->Staff_Massage_field_02 = std::string(slot.Staff_Massage_field_02);
  candidate->Staff_Massage_field_03 = std::string(slot.Staff_Massage_field_03);
  candidate->Staff_Massage_field_04 = std::string(slot.Staff_Massage_field_04);
  // The grade is 0..3 here, either kTutorialGrade or a draw below kGrades, so it is a valid index
  // into the table.
  const GradeValues& values = kByGrade[int(candidate->Staff_Massage_stat)];
  candidate->Staff_Massage_speed = values.speed;
  candidate->Staff_Massage_tip = values.tip;
  candidate->Staff_Massage_honor = kHonor;
  candidate->Staff_Massage_hp = values.hp;
  Employee_Data_Massage = std::move(candidate);
}

// The same steps as the massage roll, but with no tutorial newcomer and with a starting material
// set as well.
void EmployeeManager::EmployeeData_Staff_Hair() {
  auto* staff = Json_Staff_Hair::instance;
  if (!staff || inven_num < 0 || inven_num >= int(staff->List_Staff_Hair.size())) {
    plat::Log::Error("No hair staff position " + std::to_string(inven_num) + " to hire into");
    return;
  }
  const Data_Staff_Hair& slot = *staff->List_Staff_Hair[size_t(inven_num)];
  auto candidate = std::make_shared<Data_Staff_Hair>();
  candidate->index = int(slot.index);
  candidate->Staff_Hair_type = Random_Look(
      HairManager::instance ? HairManager::instance->Sprite_Popup_HairStaff : std::vector<std::string>{}, Hair_Kinds());
  candidate->Staff_Hair_lv = 1;
  candidate->Staff_Hair_stat = plat::Random::Range(0, kGrades);
  candidate->Staff_Hair_inven = inven_num;
  candidate->Staff_Hair_get = 1;
  candidate->Staff_Hair_field_01 = std::string(slot.Staff_Hair_field_01);
  candidate->Staff_Hair_field_02 = std::string(slot.Staff_Hair_field_02);
  candidate->Staff_Hair_field_03 = std::string(slot.Staff_Hair_field_03);
  candidate->Staff_Hair_field_04 = std::string(slot.Staff_Hair_field_04);
  const GradeValues& values = kByGrade[int(candidate->Staff_Hair_stat)];
  candidate->Staff_Hair_speed = values.speed;
  candidate->Staff_Hair_tip = values.tip;
  candidate->Staff_Hair_honor = kHonor;
  candidate->Staff_Hair_hp = values.hp;
  candidate->Staff_Hair_material = kMaterial;
  Employee_Data_Hair = std::move(candidate);
}

// Rolls again for the remembered class and position without touching the place. A class other than
// the two named here rolls nothing.
void EmployeeManager::Repick_Employee() {
  if (staff_class == "Massage")
    EmployeeData_Staff_Massage();
  else if (staff_class == "Hair")
    EmployeeData_Staff_Hair();
}

// The class is checked along with the pointer because the two candidates are held separately: a
// leftover massage candidate does not count while the hair class is remembered.
bool EmployeeManager::Has_Candidate() const {
  return (staff_class == "Massage" && Employee_Data_Massage) || (staff_class == "Hair" && Employee_Data_Hair);
}

void EmployeeManager::Pick_Employee() {
  // Accepting clears the candidate: a repeated accept must neither write the
  // member again nor count the hire twice.
  if (staff_class == "Massage" && Employee_Data_Massage) {
    Pick_Staff_Massage();
    Employee_Data_Massage.reset();
  } else if (staff_class == "Hair" && Employee_Data_Hair) {
    Pick_Staff_Hair();
    Employee_Data_Hair.reset();
  } else {
    plat::Log::Info("No " + staff_class + " candidate to accept");
    return;
  }
  // Reached only when a candidate was kept, since the last branch above returns; one accepted hire
  // counts as one.
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementHire, 1);
}

void EmployeeManager::TutorialSkip_Employee() {
  auto* places = Json_Staff_Massage_Inven::instance;
  if (!places || places->List_Massage_Inven.empty()) {
    plat::Log::Error("No massage staff place for the tutorial's hire");
    return;
  }
  // Sets by hand what the hiring screen would have passed to Employee_Staff_Massage, so the
  // ordinary roll can be used.
  inven_num = 0;
  staff_class = "Massage";
  Data_Massage_Inven = places->List_Massage_Inven.front();
  Employee_Data_Massage.reset();
  // The roll gives the newcomer only while the hire tutorial still counts as pending; after that
  // it would be a random one.
  EmployeeData_Staff_Massage();
  // Calls the keep step directly, since Pick_Staff_Massage would also run the report checks. The
  // roll can fail, so the candidate is tested first.
  if (Employee_Data_Massage) Keep_Staff_Massage();
}

// Needs a candidate from a successful roll: that roll has already checked the staff table and the
// position, which are used here without another test.
void EmployeeManager::Keep_Staff_Massage() {
  auto* staff = Json_Staff_Massage::instance;
  // The table row now shares the candidate's record, so clearing Employee_Data_Massage after an
  // accept drops one owner and the member lives on in the table.
  staff->List_Massage_Staff[size_t(inven_num)] = Employee_Data_Massage;
  staff->Save_Json_Staff_Massage();
  if (auto* places = Json_Staff_Massage_Inven::instance)
    Bind_Place(places, places->List_Massage_Inven, Data_Massage_Inven, &Data_Massage_Inven::Staff_Massage_inven_index,
               inven_num, &Json_Staff_Massage_Inven::Save_Json_Massage_Inven);
  if (auto* dictionary = Json_Dictionary_Staff_Massage::instance)
    Collect_Look(dictionary, dictionary->List_Dictionary_Staff_Massage,
                 &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Type,
                 &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Get,
                 Employee_Data_Massage->Staff_Massage_type,
                 &Json_Dictionary_Staff_Massage::Save_Json_Dictionary_Staff_Massage);
}

// Follows the same order as the massage half, and likewise relies on the hair roll having checked
// the table and position.
void EmployeeManager::Keep_Staff_Hair() {
  auto* staff = Json_Staff_Hair::instance;
  staff->List_Staff_Hair[size_t(inven_num)] = Employee_Data_Hair;
  staff->Save_Json_Staff_Hair();
  if (auto* places = Json_Staff_Hair_Inven::instance)
    Bind_Place(places, places->List_Hair_Inven, Data_Hair_Inven, &Data_Hair_Inven::Staff_Hair_inven_index, inven_num,
               &Json_Staff_Hair_Inven::Save_Json_Hair_Inven);
  if (auto* dictionary = Json_Dictionary_Staff_Hair::instance)
    Collect_Look(dictionary, dictionary->List_Dictionary_Staff_Hair,
                 &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Type,
                 &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Get, Employee_Data_Hair->Staff_Hair_type,
                 &Json_Dictionary_Staff_Hair::Save_Json_Dictionary_Staff_Hair);
}

// The member must be written before the checks, because the first counts staff from the tables and
// the second reads the dictionary mark that the keep step sets.
void EmployeeManager::Pick_Staff_Massage() {
  Keep_Staff_Massage();
  GetReport_StaffCount_10();
  GetReport_Staff_Twin();
}

void EmployeeManager::Pick_Staff_Hair() {
  Keep_Staff_Hair();
  GetReport_StaffCount_10();
  GetReport_Staff_Twin();
}

void EmployeeManager::GetReport_StaffCount_10() {
  int hired = 0;
  if (Json_Staff_Massage::instance) hired += Json_Staff_Massage::instance->Count_Staff_Massage();
  if (Json_Staff_Hair::instance) hired += Json_Staff_Hair::instance->Count_Staff_Hair();
  if (Json_Staff_Business::instance) hired += Json_Staff_Business::instance->Count_Dictionary_Business();
  // The total must be exactly 10 across the three tables: 4 massage, 3 hair and 3 business staff
  // ask for the report, while 9 or 11 do not.
  if (hired == kStaffForReport && ReportManager::instance) ReportManager::instance->Get_Report(kReportTenStaff);
}

void EmployeeManager::GetReport_Staff_Twin() {
  auto* massage = Json_Dictionary_Staff_Massage::instance;
  auto* hair = Json_Dictionary_Staff_Hair::instance;
  // Row 11 is the twelfth, so both dictionaries need at least 12 rows before it may be read.
  if (!massage || !hair || massage->List_Dictionary_Staff_Massage.size() <= kTwinRow ||
      hair->List_Dictionary_Staff_Hair.size() <= kTwinRow || !ReportManager::instance)
    return;
  // One twin is not enough: the look must be collected in the massage and the hair dictionary
  // alike.
  if (int(massage->List_Dictionary_Staff_Massage[kTwinRow]->Dictionary_Staff_Massage_Get) == 1 &&
      int(hair->List_Dictionary_Staff_Hair[kTwinRow]->Dictionary_Staff_Hair_Get) == 1)
    ReportManager::instance->Get_Report(kReportTwin);
}
