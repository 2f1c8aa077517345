#pragma once
#include "platform/singleton.h"

// The guide indicator on the HUD.
class GuideQuestManager : public plat::SceneSingleton<GuideQuestManager> {
 public:
  plat::GameObject* UI_Guide = nullptr;
  void Check_RemainGuide();
};
