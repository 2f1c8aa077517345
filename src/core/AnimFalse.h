#pragma once
// Hides its object when an animation that ends with an event calls it.
#include "platform/object.h"

class AnimFalse : public plat::Behaviour {
 public:
  void ActiveFalse();
};
