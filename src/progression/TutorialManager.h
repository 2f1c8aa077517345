#pragma once
#include "platform/singleton.h"

// The first-run tutorial's steps and gating flags.
class TutorialManager : public plat::SceneSingleton<TutorialManager> {
 public:
  plat::GameObject* Tutorial_Canvas = nullptr;
  plat::GameObject* Tutorial_Alpha = nullptr;
  bool Tutorial_Promote = false;
  bool Tutorial_ScreenMove = false;

  // Until the tutorial's pages and steps exist, a group of the first-run chain
  // (100 to 170) is skipped at once with the dialogue's skip-all, so that a new
  // player gets a working shop and the normal game; the wig chapter's last
  // group (200) completes at once, and its others show nothing.
  void Show_Tutorial(int id);
  // After the first massage is paid: the tutorial points at the dropped apples.
  void Tutorial_Working_Step2();
  // The hiring and rest chapters go on at their second step once the player reaches the rest room.
  void Tutorial_Employee_Step2();
  void Tutorial_Rest_Step2();

 private:
  static bool Is_First_Run_Group(int id);
};
