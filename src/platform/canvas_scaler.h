#pragma once
// A canvas's scaling to the screen: how far it follows the screen's width (0)
// or its height (1) when the screen's shape differs from the reference one.
#include "platform/object.h"

namespace plat {

class CanvasScaler : public Behaviour {
 public:
  float matchWidthOrHeight = 0.5f;
};

}  // namespace plat
