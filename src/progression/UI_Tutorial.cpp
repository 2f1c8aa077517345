#include "progression/UI_Tutorial.h"

#include <string>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/object.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "shop/EmployeeManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

namespace {

constexpr int kSfxMuted = 1;

void Missing(const std::string& what) { plat::Log::Error("Tutorial skip: no " + what + " to grant"); }

void Add_Honor(double honor) {
  if (ResourcesManager::instance) ResourcesManager::instance->Update_Honor("+", honor, 1);
}

}  // namespace

void UI_Tutorial::Tutorial_AllSkip() {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(kSoundTouch);
  // The grants' own buy and equip sounds would all play at once.
  auto options = Json_OptionData::instance ? Json_OptionData::instance->OptionData : nullptr;
  const int sfx = options ? int(options->Option_SFX) : 0;
  if (options) options->Option_SFX = kSfxMuted;

  Grant_First_Table();
  if (EmployeeManager::instance) EmployeeManager::instance->TutorialSkip_Employee();
  Grant_First_Skill();
  Grant_First_Cushion();
  Pay_First_Massage();

  if (Json_Tutorial::instance) Json_Tutorial::instance->Complete_Tutorial_All_Skip();
  if (GameManager::instance) GameManager::instance->Complete_Tutorial();
  if (options) options->Option_SFX = sfx;

  if (ReportManager::instance) ReportManager::instance->Get_Report(kFirstReport);
  if (Json_Guest::instance) {
    Json_Guest::instance->Check_Open_Guest();
    Json_Guest::instance->Check_Open_Guest();
  }
  if (Tutorial_Canvas) Tutorial_Canvas->SetActive(false);
}

void UI_Tutorial::Grant_First_Table() {
  auto* objects = Json_MassageObject::instance;
  if (!objects || objects->List_Massage_Table_01.empty()) return Missing("first massage table");
  auto* room = MassageManager::instance;
  if (room) room->MassageTable_Buy(0);
  Data_MassageObject& mat = *objects->List_Massage_Table_01.front();
  mat.Massage_get = 1;
  mat.Massage_set = 1;
  if (room && !room->List_Massage.empty() && GameManager::instance)
    GameManager::instance->Effect_Cloud(room->List_Massage.front());
  if (room) room->Massage_Object_Equip("Table_01", 0);
  objects->Save_Json_MassageObject();
  Add_Honor(mat.Massage_add_honor);
}

void UI_Tutorial::Grant_First_Skill() {
  auto* skills = Json_Skill_Massage::instance;
  if (!skills || skills->List_Skill_Massage.empty()) return Missing("first massage skill");
  skills->List_Skill_Massage.front()->Skill_massage_get = 1;
  skills->Save_Json_Skill_Massage();
}

void UI_Tutorial::Grant_First_Cushion() {
  auto* objects = Json_Rest_Object::instance;
  if (!objects || objects->List_Rest_Cushion_01.empty()) return Missing("first cushion");
  auto* room = RestManager::instance;
  if (room) room->Restroom_Cushion_Buy(0);
  Data_RestObject& cushion = *objects->List_Rest_Cushion_01.front();
  cushion.Restroom_get = 1;
  cushion.Restroom_set = 1;
  if (room) room->Restroom_Object_Equip("Cushion_01", 0);
  objects->Save_Json_RestroomObject();
  Add_Honor(cushion.Restroom_add_honor);
}

// What the first massage of the tutorial would have paid.
void UI_Tutorial::Pay_First_Massage() {
  int apples = 0;
  if (auto* objects = Json_MassageObject::instance; objects && !objects->List_Massage_Table_01.empty())
    apples += objects->List_Massage_Table_01.front()->Massage_add_ability;
  if (auto* skills = Json_Skill_Massage::instance; skills && !skills->List_Skill_Massage.empty()) {
    const Data_Skill_Massage& skill = *skills->List_Skill_Massage.front();
    apples += CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill.index, skill.Skill_massage_lv);
  }
  if (auto* staff = Json_Staff_Massage::instance; staff && !staff->List_Massage_Staff.empty())
    apples += staff->List_Massage_Staff.front()->Staff_Massage_tip;
  if (auto* resources = ResourcesManager::instance) {
    resources->Update_Apple_DontSave("+", apples, 1);
    resources->Update_Churu_DontSave("+", kFirstChuru, 0);
  }
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
}
