/*
 * Ties each staff kind to its own tables, room manager, user record flag and formulas, so code
 * written once over a kind can serve both rooms through the same static names. The accessors hand
 * out pointers into the live singletons, so a change made through them lands in the table itself,
 * and saving is a separate call for staff and for places. The helpers at the end put text, sounds
 * and messages on the screens.
 */
#include "screens/StaffKind.h"

#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "tables/CalcurationHairStaff.h"
#include "tables/CalcurationMassageStaff.h"

// The singleton is looked up on every call, and the pointer is borrowed from it, so callers should
// test for null and not keep it.
List<Data_Staff_Massage>* MassageStaffKind::Staff_List() {
  return Json_Staff_Massage::instance ? &Json_Staff_Massage::instance->List_Massage_Staff : nullptr;
}
List<Data_Massage_Inven>* MassageStaffKind::Places() {
  return Json_Staff_Massage_Inven::instance ? &Json_Staff_Massage_Inven::instance->List_Massage_Inven : nullptr;
}
// Without the table this returns quietly, and the caller gets no sign that nothing was saved.
void MassageStaffKind::Save_Staff() {
  if (Json_Staff_Massage::instance) Json_Staff_Massage::instance->Save_Json_Staff_Massage();
}
void MassageStaffKind::Save_Places() {
  if (Json_Staff_Massage_Inven::instance) Json_Staff_Massage_Inven::instance->Save_Json_Massage_Inven();
}
const std::vector<std::string>* MassageStaffKind::Portraits() {
  return MassageManager::instance ? &MassageManager::instance->Sprite_Popup_MassageStaff : nullptr;
}
// Both the table and its record are checked, since either can be null. The result points at the
// record's own field, so a write through it changes the record.
MaskedInt* MassageStaffKind::Training_Flag() {
  auto* users = Json_UserData::instance;
  return users && users->UserData ? &users->UserData->UserData_Massage_Training : nullptr;
}
int MassageStaffKind::Upgrade_Price(int lv) {
  return Calcuration_Data_Massage::CalcurationMassageStaff::CalcurationMassageUpgradePrice(lv);
}
int MassageStaffKind::Honor_Gain(int training) {
  return Calcuration_Data_Massage::CalcurationMassageStaff::CalcurationMassageHonor(training);
}

List<Data_Staff_Hair>* HairStaffKind::Staff_List() {
  return Json_Staff_Hair::instance ? &Json_Staff_Hair::instance->List_Staff_Hair : nullptr;
}
List<Data_Hair_Inven>* HairStaffKind::Places() {
  return Json_Staff_Hair_Inven::instance ? &Json_Staff_Hair_Inven::instance->List_Hair_Inven : nullptr;
}
void HairStaffKind::Save_Staff() {
  if (Json_Staff_Hair::instance) Json_Staff_Hair::instance->Save_Json_Staff_Hair();
}
void HairStaffKind::Save_Places() {
  if (Json_Staff_Hair_Inven::instance) Json_Staff_Hair_Inven::instance->Save_Json_Hair_Inven();
}
const std::vector<std::string>* HairStaffKind::Portraits() {
  return HairManager::instance ? &HairManager::instance->Sprite_Popup_HairStaff : nullptr;
}
MaskedInt* HairStaffKind::Training_Flag() {
  auto* users = Json_UserData::instance;
  return users && users->UserData ? &users->UserData->UserData_Hair_Training : nullptr;
}
int HairStaffKind::Upgrade_Price(int lv) {
  return Calcuration_Data_Hair::CalcurationHairStaff::CalcurationHairUpgradePrice(lv);
}
int HairStaffKind::Honor_Gain(int training) {
  return Calcuration_Data_Hair::CalcurationHairStaff::CalcurationHairHonor(training);
}

namespace staff_screen {

// Looks count from 0 but keys from 1: type 0 gives "01", type 8 gives "09" and type 9 gives "10".
// Type -1 gives "00".
std::string Look_Key(const char* prefix, int type, const char* suffix) {
  const int nn = type + 1;
  return std::string(prefix) + (nn < 10 && nn >= 0 ? "0" : "") + std::to_string(nn) + suffix;
}

// Takes a fraction, not a percentage: 1.5 reads "150%".
std::string Percent(double share) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f%%", share * 100);
  return buf;
}

std::string Text(const std::string& key) { return Json_TextData::Text(key); }

void System_Message(const std::string& key) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(Text(key));
}

void Show(plat::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// An object without a label is left alone; none is created for it.
void Set_Text(plat::GameObject* obj, const std::string& text) {
  if (obj && obj->label) obj->label->text = text;
}

void Touch() { SoundManager::Play(SoundManager::Touch); }

// Only compares and spends nothing. Without the manager the answer is false, even for a price of
// 0.
bool Churu_At_Least(int price) {
  return ResourcesManager::instance && int(ResourcesManager::instance->Value_Churu) >= price;
}

}  // namespace staff_screen
