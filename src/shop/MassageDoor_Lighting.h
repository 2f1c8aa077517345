#pragma once
// The massage room's door light, breathing between a random low and high.
#include "platform/object.h"

class MassageDoor_Lighting : public plat::Behaviour {
 public:
  static constexpr float kRise = 0.3f;   // per second
  static constexpr float kFall = 0.45f;  // per second

  float min_intensity = 0;
  float max_intensity = 0;
  bool intensity_up = true;
  float intensity = 0;  // the light's brightness

  void Start() override;
  void FixedUpdate() override;
};
