/*
 * Draws the waiting candidate and handles the card's buttons. Show_StaffData reads the candidate
 * afresh on each call: once when the hire popup opens the card, and again after a re-roll.
 * Employee_Pick charges employee_price, so the opener has to set it before the player can keep the
 * candidate. Employee_Repick only starts the video; the new roll happens in Employee_AD_Complete.
 */
#include "screens/UI_Staff_Employee_Result.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "services/ADManager.h"
#include "services/ShareManager.h"
#include "shop/EmployeeManager.h"
#include "progression/TutorialManager.h"

namespace {

void Sound(int id) { SoundManager::Play(id); }

void Show_Text(plat::GameObject* obj, const std::string& text) {
  if (obj && obj->label) obj->label->text = text;
}

void Message(const char* key) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(key));
}

// Two digits, from 01: the look's number in its text keys.
std::string Look_Number(int type) {
  char buffer[16];
  // Type 0 gives "01" and type 11 gives "12". The width is a minimum, so 100 stays whole, and 16
  // bytes hold the longest int with its sign.
  std::snprintf(buffer, sizeof buffer, "%02d", type + 1);
  return buffer;
}

}  // namespace

void UI_Staff_Employee_Result::Show_StaffData() {
  // Hidden first because Get_NewStaff only ever turns the mark on; after a re-roll the previous
  // candidate's mark would otherwise stay.
  if (UI_New) UI_New->SetActive(false);
  Sound(SoundManager::Employee_Staff);
  const auto candidate = hire_kinds::Current_Candidate();
  if (!candidate) {
    plat::Log::Error("The hire card has no candidate to show");
    return;
  }
  if (Employee_Staff && Employee_Staff->image) Employee_Staff->image->sprite = candidate->portrait;
  // For a massage candidate of type 2 the name key becomes "Staff_Massage_03_Name".
  const std::string prefix = candidate->textPrefix + Look_Number(candidate->type);
  Show_Text(T_Name, Json_TextData::Text("Restroom_Name") + " " + Json_TextData::Text(prefix + "_Name"));
  Show_Text(T_Type, Json_TextData::Text("Restroom_Type") + " " + Get_TypeText(candidate->grade));
  const std::string greeting = Get_Content(*candidate);
  // An empty key clears the line instead of being looked up as a text.
  Show_Text(Content, greeting.empty() ? std::string() : Json_TextData::Text(greeting));
  Get_NewStaff(candidate->unmet);
}

std::string UI_Staff_Employee_Result::Get_TypeText(int grade) {
  // Grades 0 to 3 have texts, from "Restroom_Type_Kind_00" to "Restroom_Type_Kind_03"; another
  // grade shows nothing after the label.
  if (grade < 0 || grade > 3) return {};
  return Json_TextData::Text("Restroom_Type_Kind_0" + std::to_string(grade));
}

std::string UI_Staff_Employee_Result::Get_Content(const Hire_Candidate& candidate) {
  // The draw covers indexes 0 to 2. The result may be an empty key, which Show_StaffData handles.
  return candidate.greetings[size_t(plat::Random::Range(0, int(candidate.greetings.size())))];
}

void UI_Staff_Employee_Result::Get_NewStaff(bool unmet) {
  if (!UI_New || !unmet) return;
  auto& tweens = plat::Runtime::Current().tweens();
  // A re-roll can redraw the card while the last pop is still running.
  tweens.KillTarget(UI_New);
  // Shrunk to nothing before it is activated, so the mark does not flash at full size during the
  // delay.
  UI_New->scale = {0, 0, 1};
  UI_New->SetActive(true);
  auto grow = tweens.Scale(UI_New, {1.1f, 1.1f, 1}, 0.25);
  grow->SetEase(plat::Ease::OutQuad);
  auto settle = tweens.Scale(UI_New, {1, 1, 1}, 0.15);
  settle->SetEase(plat::Ease::Linear);
  // The mark waits 0.5 seconds, grows past full size to 1.1 in 0.25 and settles at 1 in 0.15,
  // which makes 0.9 in all.
  tweens.NewSequence()->AppendInterval(kNewDelaySeconds).Append(grow).Append(settle);
}

void UI_Staff_Employee_Result::Employee_Pick() {
  Sound(SoundManager::Touch);
  auto* hire = EmployeeManager::instance;
  auto* resources = ResourcesManager::instance;
  if (!hire || !resources) return;
  // Without a candidate nothing is charged, and the card still closes below.
  if (!hire->Has_Candidate()) {
    plat::Log::Error("The hire card was kept with no candidate");
  } else if (int(resources->Value_Churu) < employee_price) {
    Message("Popup_Churu_Message_00");
    return;
  } else {
    // The hire is paid here, when it is kept: a card left without a keep costs nothing.
    if (employee_price > 0) resources->Update_Churu("-", employee_price, 0);
    hire->Pick_Employee();
  }
  resources->SortLayer_Resources(2);
  plat::Runtime::Current().popups().Hide(kPopup);
  // Runs only while the hire tutorial is unfinished, and after the card has been hidden.
  if (Json_Tutorial::instance && !Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_EmployeeStaff)) {
    if (TutorialManager::instance) TutorialManager::instance->Tutorial_Employee_Step4();
    Json_Tutorial::instance->Complete_Tutorial_EmployeeStaff();
  }
}

void UI_Staff_Employee_Result::Employee_Repick() {
  Sound(SoundManager::Touch);
  // Before start-up ends the player gets a message instead of a video.
  if (!GameManager::instance || !GameManager::instance->isGameInitialize) return Message("Popup_Tutorial_Return_00");
  if (ADManager::instance)
    ADManager::instance->ViewAD(ADType::Repick_Employee, &UI_Staff_Employee_Result::Employee_AD_Complete);
}

void UI_Staff_Employee_Result::Employee_AD_Complete() {
  auto* hire = EmployeeManager::instance;
  // A candidate kept before the video ended has its place: there is nothing to roll again.
  if (!hire || !hire->Has_Candidate()) return;
  hire->Repick_Employee();
  // The re-roll stands without the card; only the redraw needs it.
  if (instance) instance->Show_StaffData();
}

void UI_Staff_Employee_Result::Share() {
  Sound(SoundManager::Touch);
  ShareManager::Share(ShareManager::kStaffText);
}
