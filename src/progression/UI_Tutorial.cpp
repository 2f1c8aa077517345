#include "progression/UI_Tutorial.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "shop/EmployeeManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

void UI_Tutorial::Tutorial_AllSkip() {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(kSoundTouch);
  // The grants below make no sound of their own.
  auto options = Json_OptionData::instance ? Json_OptionData::instance->OptionData : nullptr;
  const int sfx = options ? int(options->Option_SFX) : 0;
  if (options) options->Option_SFX = 1;

  auto* resources = ResourcesManager::instance;
  auto* objects = Json_MassageObject::instance;
  int tableAbility = 0;
  if (objects && !objects->List_Massage_Table_01.empty()) {
    auto& mat = *objects->List_Massage_Table_01.front();
    mat.Massage_get = 1;
    mat.Massage_set = 1;
    tableAbility = mat.Massage_add_ability;
    if (MassageManager::instance) {
      MassageManager::instance->MassageTable_Buy(0);
      if (!MassageManager::instance->List_Massage.empty() && GameManager::instance)
        GameManager::instance->Effect_Cloud(MassageManager::instance->List_Massage.front());
      MassageManager::instance->Massage_Object_Equip("Table_01", 0);
    }
    objects->Save_Json_MassageObject();
    if (resources) resources->Update_Honor("+", mat.Massage_add_honor, 1);
  }

  if (EmployeeManager::instance) EmployeeManager::instance->TutorialSkip_Employee();

  int skillTip = 0;
  if (auto* skills = Json_Skill_Massage::instance; skills && !skills->List_Skill_Massage.empty()) {
    auto& skill = *skills->List_Skill_Massage.front();
    skill.Skill_massage_get = 1;
    skills->Save_Json_Skill_Massage();
    skillTip = CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill.index, skill.Skill_massage_lv);
  }

  if (auto* rest = Json_Rest_Object::instance; rest && !rest->List_Rest_Cushion_01.empty()) {
    auto& cushion = *rest->List_Rest_Cushion_01.front();
    cushion.Restroom_get = 1;
    cushion.Restroom_set = 1;
    rest->Json_Equip("Cushion_01", 0);
    if (resources) resources->Update_Honor("+", cushion.Restroom_add_honor, 1);
  }

  // The pay of the first massage the tutorial would have had the player serve.
  int staffTip = 0;
  if (auto* staff = Json_Staff_Massage::instance; staff && !staff->List_Massage_Staff.empty())
    staffTip = staff->List_Massage_Staff.front()->Staff_Massage_tip;
  if (resources) {
    resources->Update_Apple_DontSave("+", tableAbility + skillTip + staffTip, 1);
    resources->Update_Churu_DontSave("+", 1, 0);
  }
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();

  if (Json_Tutorial::instance) Json_Tutorial::instance->Complete_Tutorial_All_Skip();
  if (GameManager::instance) GameManager::instance->Complete_Tutorial();
  if (options) options->Option_SFX = sfx;

  if (ReportManager::instance) ReportManager::instance->Get_Report(kFirstReport);
  if (Json_Guest::instance) {
    Json_Guest::instance->Check_Open_Guest();
    Json_Guest::instance->Check_Open_Guest();
  }
  gameObject()->SetActive(false);
}
