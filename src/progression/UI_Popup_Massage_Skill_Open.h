#pragma once
// The skill board in the massage room: a tap opens the skill list; a notice
// mark when honor has reached a skill not announced yet, an upgrade mark while
// some skill can be levelled up.
#include "platform/singleton.h"

class UI_Popup_Massage_Skill_Open : public plat::SceneSingleton<UI_Popup_Massage_Skill_Open> {
 public:
  static constexpr const char* kListPopup = "UI-Popup_Massage_Skill";

  plat::GameObject* skill_notice = nullptr;
  plat::GameObject* skill_upgrade = nullptr;

  void OnSingletonAwake() override;
  void FixedUpdate() override;
  void Check_Open_Skill();

 private:
  void Open_List(bool scrolls);
  void Release();
};
