#pragma once
// The facility popup's controller: which room's objects it shows.
#include "platform/singleton.h"

class UI_Facility : public plat::SceneSingleton<UI_Facility> {
 public:
  static constexpr int kMassageObjects = 0;
  static constexpr int kHairObjects = 1;
  static constexpr int kRestObjects = 2;

  int Cur_Menu = -1;  // no tab shown

  void Select_Menu(int id);
};
