#pragma once
// The hire's result card: the rolled candidate's portrait, name, grade and
// greeting, a NEW mark for a look not met before; keep it (paying the hire),
// roll again for a video, or share the card.
#include <string>

#include "platform/coroutine.h"
#include "platform/singleton.h"
#include "screens/UI_Staff_Employee_Kinds.h"

class UI_Staff_Employee_Result : public plat::SceneSingleton<UI_Staff_Employee_Result> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Employee_Staff_Result";
  static constexpr double kNewDelaySeconds = 0.5;

  plat::GameObject* UI = nullptr;
  plat::GameObject* Employee_Staff = nullptr;
  plat::GameObject* UI_New = nullptr;
  plat::GameObject* T_Name = nullptr;
  plat::GameObject* T_Type = nullptr;
  plat::GameObject* Content = nullptr;
  // Churu the hire costs, paid when the candidate is kept; set by the hire popup.
  int employee_price = 0;

  void Show_StaffData();
  void Employee_Pick();
  void Employee_Repick();
  void Share();
  // The re-pick video's grant: a new candidate for the same place, drawn on the open card.
  static void Employee_AD_Complete();

  static std::string Get_TypeText(int grade);
  // The greeting's text key: one of the look's three, drawn (both kinds).
  static std::string Get_Content(const Hire_Candidate& candidate);
  void Get_NewStaff(bool unmet);
};
