#pragma once
// A placeholder ad screen: it takes itself away after half a minute.
#include "platform/coroutine.h"
#include "platform/object.h"

class UI_TempAD : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-TempAD";
  static constexpr double kShownSeconds = 30;
  void Start() override;

 private:
  plat::Co Hide_Later();
};
