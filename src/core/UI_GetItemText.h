#pragma once
// A floating "+ amount" that rises one unit and fades out where a gain happened.
#include "platform/object.h"

class UI_GetItemText : public plat::Behaviour {
 public:
  static constexpr double kSeconds = 1.5;

  plat::GameObject* text = nullptr;  // the label; the object itself when unset

  void GetText(int value);
  // One decimal at most, no leading zero, nothing after "+ " below 0.05.
  void GetText(double value);
  void Text_Complete();

 private:
  void Show(const std::string& amount);
  plat::GameObject* Label() const { return text ? text : gameObject(); }
};
