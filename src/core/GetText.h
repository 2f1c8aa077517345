#pragma once
// Fills its own label from the current language's text table by a text key.
#include <string>

#include "platform/object.h"

class GetText : public plat::Behaviour {
 public:
  std::string text_id;
  plat::GameObject* cur_text = nullptr;  // its own label when left empty
  bool isAwake = false;
  std::string fill;  // when given, stands in for "{0}" in the text

  void Awake() override;
  void Get_Text();
  // Shows a key's text on a label, through its GetText when it has one, so a
  // language change redraws the new key and not the one it was built with.
  static void Show_Key(plat::GameObject* label, const std::string& key);
};
