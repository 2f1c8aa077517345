#pragma once
// Moves a UI element to one of four editor-set points by the screen's size,
// once, when it is created.
#include "platform/object.h"

class ScreenSizeSort : public plat::Behaviour {
 public:
  enum class Fit { Keep, Point_800, Point_2560, Point_2960, Point_3200 };

  // Which point a screen of this size takes; Keep for an unusable size.
  static Fit Fit_For(int width, int height);

  double Dispose_X_800 = 0, Dispose_Y_800 = 0;
  double Dispose_X_2560 = 0, Dispose_Y_2560 = 0;
  double Dispose_X_2960 = 0, Dispose_Y_2960 = 0;
  double Dispose_X_3200 = 0, Dispose_Y_3200 = 0;
  // Carried for tablets; no screen size selects them.
  double iPad_Dispose_X = 0, iPad_Dispose_Y = 0;

  void Awake() override;
};
