#include "shop/EmployeeManager.h"

#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

void EmployeeManager::TutorialSkip_Employee() {
  auto* staff = Json_Staff_Massage::instance;
  if (!staff || staff->List_Massage_Staff.empty()) return;
  auto& member = *staff->List_Massage_Staff.front();
  member.Staff_Massage_type = 0;
  member.Staff_Massage_stat = 0;
  member.Staff_Massage_inven = 0;
  member.Staff_Massage_lv = 1;
  member.Staff_Massage_get = 1;
  member.Staff_Massage_work = 0;
  member.Staff_Massage_tired = 0;
  member.Staff_Massage_hp = kTutorialHp;
  member.Staff_Massage_tip = kTutorialTip;
  member.Staff_Massage_honor = kTutorialHonor;
  staff->Save_Json_Staff_Massage();
  if (auto* places = Json_Staff_Massage_Inven::instance; places && !places->List_Massage_Inven.empty()) {
    places->List_Massage_Inven.front()->Staff_Massage_inven_get = 1;
    places->List_Massage_Inven.front()->Staff_Massage_inven_index = 0;
    places->Save_Json_Massage_Inven();
  }
  if (auto* dictionary = Json_Dictionary_Staff_Massage::instance;
      dictionary && !dictionary->List_Dictionary_Staff_Massage.empty()) {
    dictionary->List_Dictionary_Staff_Massage.front()->Dictionary_Staff_Massage_Get = 1;
    dictionary->Save_Json_Dictionary_Staff_Massage();
  }
}
