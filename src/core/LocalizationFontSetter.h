#pragma once
// Sets its own label's font and size by the current language.
#include "platform/object.h"

class LocalizationFontSetter : public plat::Behaviour {
 public:
  plat::GameObject* text = nullptr;
  int defalut_size = 0;
  int FontSize_Kr = 0;
  int FontSize_EN = 0;
  bool isAwake = false;

  void Awake() override;
  void FontSetup();
};
