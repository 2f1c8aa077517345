#pragma once
// Fills its own label from the current language's text table by a text key.
#include <string>

#include "platform/object.h"

class GetText : public plat::Behaviour {
 public:
  std::string text_id;
  plat::GameObject* cur_text = nullptr;  // its own label when left empty
  bool isAwake = false;

  void Awake() override;
  void Get_Text();
};
