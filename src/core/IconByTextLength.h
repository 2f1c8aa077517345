#pragma once
// Keeps an icon beside a text whose width changes (a growing amount).
#include "platform/object.h"

class IconByTextLength : public plat::Behaviour {
 public:
  // A UI element's size is in hundreds of pixels.
  static constexpr float kPixelsPerSize = 100;
  static constexpr float kIconWidths = 2.5f;

  // The icon's x for a text of this preferred width and an icon this wide, in pixels.
  static float Icon_X(float textWidth, float iconWidth);

  plat::GameObject* icon = nullptr;
  plat::GameObject* text = nullptr;

  void FixedUpdate() override;

 private:
  bool reported_ = false;
};
