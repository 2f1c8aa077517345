#pragma once
// One canvas's scaling for one screen size: the 1080 x 2636 screen matches the
// canvas to its width; every other size keeps the scene's setting.
#include "platform/object.h"

class UI_CanvasScaler : public plat::Behaviour {
 public:
  static constexpr int kMatchedWidth = 1080;
  static constexpr int kMatchedHeight = 2636;

  void Awake() override;
};
