#pragma once
// The tutorial's dialogue. So far only its skip-all, which hands a new player
// what the first-run tutorial would have built and ends it; the pages, the
// per-group skip and the language buttons come with the tutorial.
#include "platform/singleton.h"

class UI_Tutorial : public plat::SceneSingleton<UI_Tutorial> {
 public:
  static constexpr int kSoundTouch = 0;
  static constexpr int kFirstReport = 0;
  static constexpr int kFirstChuru = 1;

  plat::GameObject* Tutorial_Canvas = nullptr;

  void Tutorial_AllSkip();

 private:
  void Grant_First_Table();
  void Grant_First_Skill();
  void Grant_First_Cushion();
  void Pay_First_Massage();
};
