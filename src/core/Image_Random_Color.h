#pragma once
// An image that takes a new random opaque colour every tenth of a second.
#include "platform/object.h"

class Image_Random_Color : public plat::Behaviour {
 public:
  static constexpr float kChangeSeconds = 0.1f;

  float changetime = 0;

  void Awake() override;
  void FixedUpdate() override;
};
