#pragma once
// The staff popup's controller: which staff list it shows.
#include "platform/singleton.h"

class UI_Staff : public plat::SceneSingleton<UI_Staff> {
 public:
  static constexpr int kBusinessStaff = 0;
  static constexpr int kMassageStaff = 1;
  static constexpr int kHairStaff = 2;

  int Cur_Menu = -1;  // no tab shown

  void Select_Menu(int id);
};
