#pragma once
// Prints the screen's size into a label, once, when it is created.
#include <string>

#include "platform/object.h"

class Debug_ScreenSize : public plat::Behaviour {
 public:
  static std::string Text_For(int width, int height);

  plat::GameObject* content = nullptr;

  void Awake() override;
};
