#pragma once
// What a store purchase brought: the amount with its resource's icon, or the
// booster pack's name.
#include <array>
#include <string>

#include "platform/object.h"

class UI_Store_Confirm : public plat::Behaviour {
 public:
  plat::GameObject* Value_Icon = nullptr;
  std::array<std::string, 2> Value_Icon_Sprite;  // 0 apple, 1 wool
  plat::GameObject* Value_Text = nullptr;
  plat::GameObject* Package_Text = nullptr;

  // type -1 the booster pack, 0 apples, 1 wool.
  void Buy_Complete(int type, int value);
  void Close();
};
