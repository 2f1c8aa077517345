#pragma once
// The language chooser: marks the language in force, and switches the texts
// to the chosen one.
#include <vector>

#include "platform/object.h"

class UI_Option_Language : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Option_Language";

  std::vector<plat::GameObject*> Btn_Languages;

  void Init_Language();
  void Translation_Language(int id);
};
