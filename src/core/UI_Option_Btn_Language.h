#pragma once
// One button of the language chooser, standing for one language.
#include <array>
#include <string>

#include "platform/object.h"

class UI_Option_Btn_Language : public plat::Behaviour {
 public:
  int location_id = 0;
  std::array<std::string, 2> btn_sprite;  // 0 selected, 1 not selected

  void Setup();
};
