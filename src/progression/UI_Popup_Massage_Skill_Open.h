#pragma once
#include "platform/singleton.h"

// The skill board's notice of newly reachable massage skills.
class UI_Popup_Massage_Skill_Open : public plat::SceneSingleton<UI_Popup_Massage_Skill_Open> {
 public:
  void Check_Open_Skill();
};
