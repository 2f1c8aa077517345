#pragma once
// The skill board in the massage room: a tap opens the skill list; a notice
// mark when honor has reached a skill not announced yet, an upgrade mark while
// some skill can be levelled up.
#include <cstddef>
#include <cstdint>

#include "platform/singleton.h"

class Json_Skill_Massage;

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
  // Whether some skill can be levelled up, worked out again only once the skill rows change.
  bool Upgradeable();
  [[gnu::noinline]] void Look_Again(const Json_Skill_Massage& table);

  struct Seen {
    const Json_Skill_Massage* table = nullptr;
    uint64_t revision = 0;
    size_t rows = 0;
    bool upgradeable = false;
  } seen_;
};
