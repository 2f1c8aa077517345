#pragma once
// The massage-skill list: one cell per skill, locked by honor, gray until
// learned, with a new badge once unlocked and an upgrade mark when full.
#include <memory>
#include <string>
#include <vector>

#include "platform/singleton.h"

class UI_Massage_Skill;
struct Data_Skill_Massage;

class UI_Popup_Massage_Skill : public plat::SceneSingleton<UI_Popup_Massage_Skill> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Massage_Skill";

  std::vector<UI_Massage_Skill*> List_Massage_Skills;
  plat::GameObject* Scroll_Skill = nullptr;  // carries the list's pages
  bool loadBanner = false;

  void OnSingletonAwake() override { Show_Banner(); }

  void Open_Massage_Skill();
  void Enable_Scroll_Skill(bool enable);
  void Show_Banner();
  void Hide_Banner();
};

class UI_Massage_Skill : public plat::Behaviour {
 public:
  static constexpr const char* kInfoPopup = "UI-Popup_Massage_Skill_Info";

  int id = 0;
  plat::GameObject* skill_icon = nullptr;
  std::vector<std::string> Skill_Icons;
  plat::GameObject* skill_name = nullptr;
  plat::GameObject* Skill_Lock = nullptr;
  plat::GameObject* Skill_Notice = nullptr;
  plat::GameObject* Skill_Upgradeable = nullptr;

  void Awake() override;
  void Check_Skill();
  void Check_Honor();
  void Check_Get();
  void Check_UpgradeAble();
  void Open_Skill_Info();
  // A tap on a locked cell, whose button does not click: the honor it needs.
  void Tap_Locked();

  // The skill row at that number; null past the table's end.
  static std::shared_ptr<Data_Skill_Massage> Skill_At(int id);
  // Whether a skill's experience has reached its level's need.
  static bool Full(int exp, int skill_id, int lv);
};
