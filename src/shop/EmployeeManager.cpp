#include "shop/EmployeeManager.h"

#include "core/UIManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "playerdata/Json_Tutorial.h"
#include "shop/MassageManager.h"
#include "tables/Json_Dictionary_Staff_Massage.h"

namespace {

struct GradeValues {
  double speed;
  int tip;
  int hp;
};
constexpr GradeValues kByGrade[EmployeeManager::kGrades] = {{0.1, 10, 20}, {0.1, 7, 30}, {0.15, 10, 18}, {0.08, 15, 20}};

bool Hire_Tutorial_Pending() {
  return !Json_Tutorial::instance || !Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_EmployeeStaff);
}

}  // namespace

void EmployeeManager::EmployeeData_Staff_Massage() {
  auto* staff = Json_Staff_Massage::instance;
  if (!staff || inven_num < 0 || inven_num >= int(staff->List_Massage_Staff.size())) {
    plat::Log::Error("No massage staff position " + std::to_string(inven_num) + " to hire into");
    return;
  }
  const Data_Staff_Massage& slot = *staff->List_Massage_Staff[size_t(inven_num)];
  auto candidate = std::make_shared<Data_Staff_Massage>();
  candidate->index = int(slot.index);
  if (Hire_Tutorial_Pending()) {
    candidate->Staff_Massage_type = kTutorialLook;
    candidate->Staff_Massage_lv = 1;
    candidate->Staff_Massage_stat = kTutorialGrade;
  } else {
    const int looks = MassageManager::instance ? int(MassageManager::instance->Sprite_Popup_MassageStaff.size()) : 0;
    candidate->Staff_Massage_type = looks > 0 ? plat::Random::Range(0, looks) : 0;
    candidate->Staff_Massage_lv = 1;
    candidate->Staff_Massage_stat = plat::Random::Range(0, kGrades);
  }
  candidate->Staff_Massage_inven = inven_num;
  candidate->Staff_Massage_get = 1;
  candidate->Staff_Massage_field_01 = std::string(slot.Staff_Massage_field_01);
  candidate->Staff_Massage_field_02 = std::string(slot.Staff_Massage_field_02);
  candidate->Staff_Massage_field_03 = std::string(slot.Staff_Massage_field_03);
  candidate->Staff_Massage_field_04 = std::string(slot.Staff_Massage_field_04);
  const GradeValues& values = kByGrade[int(candidate->Staff_Massage_stat)];
  candidate->Staff_Massage_speed = values.speed;
  candidate->Staff_Massage_tip = values.tip;
  candidate->Staff_Massage_honor = kHonor;
  candidate->Staff_Massage_hp = values.hp;
  Employee_Data_Massage = std::move(candidate);
}

void EmployeeManager::TutorialSkip_Employee() {
  auto* places = Json_Staff_Massage_Inven::instance;
  if (!places || places->List_Massage_Inven.empty()) {
    plat::Log::Error("No massage staff place for the tutorial's hire");
    return;
  }
  inven_num = 0;
  staff_class = "Massage";
  Data_Massage_Inven = places->List_Massage_Inven.front();
  Employee_Data_Massage.reset();
  EmployeeData_Staff_Massage();
  if (Employee_Data_Massage) Keep_Staff_Massage();
}

void EmployeeManager::Keep_Staff_Massage() {
  auto* staff = Json_Staff_Massage::instance;
  staff->List_Massage_Staff[size_t(inven_num)] = Employee_Data_Massage;
  staff->Save_Json_Staff_Massage();

  if (auto* places = Json_Staff_Massage_Inven::instance; places && Data_Massage_Inven) {
    Data_Massage_Inven->Staff_Massage_inven_index = inven_num;
    for (auto& place : places->List_Massage_Inven) {
      if (int(place->index) == int(Data_Massage_Inven->index)) {
        place = Data_Massage_Inven;
        break;
      }
    }
    places->Save_Json_Massage_Inven();
  }

  if (auto* dictionary = Json_Dictionary_Staff_Massage::instance) {
    const int look = Employee_Data_Massage->Staff_Massage_type;
    for (auto& row : dictionary->List_Dictionary_Staff_Massage) {
      if (int(row->Dictionary_Staff_Massage_Type) != look || int(row->Dictionary_Staff_Massage_Get) != 0) continue;
      row->Dictionary_Staff_Massage_Get = 1;
      if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;
    }
    dictionary->Save_Json_Dictionary_Staff_Massage();
  }
}
