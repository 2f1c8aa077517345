#pragma once
#include "platform/singleton.h"

// The first-run tutorial's steps and gating flags.
class TutorialManager : public plat::SceneSingleton<TutorialManager> {
 public:
  plat::GameObject* Tutorial_Canvas = nullptr;
  plat::GameObject* Tutorial_Alpha = nullptr;
  bool Tutorial_Promote = false;
  bool Tutorial_ScreenMove = false;

  void Show_Tutorial(int id);
  // After the first massage is paid: the tutorial points at the dropped apples.
  void Tutorial_Working_Step2();
  // The hiring and rest chapters go on at their second step once the player reaches the rest room.
  void Tutorial_Employee_Step2();
  void Tutorial_Rest_Step2();
};
