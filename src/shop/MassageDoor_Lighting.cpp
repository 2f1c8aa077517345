/*
 * Moves the brightness up and down between two limits, redrawing the opposite limit at each turn
 * so the rhythm varies.
 */
#include "shop/MassageDoor_Lighting.h"

#include "platform/random.h"
#include "platform/runtime.h"

namespace {
float Low() { return plat::Random::Range(0.9f, 1.2f); }
float High() { return plat::Random::Range(2.0f, 2.5f); }
}  // namespace

void MassageDoor_Lighting::Start() {
  min_intensity = Low();
  max_intensity = High();
  intensity = min_intensity;
  intensity_up = true;
}

void MassageDoor_Lighting::FixedUpdate() {
  float dt = float(plat::Runtime::Current().deltaTime());
  intensity += intensity_up ? dt * kRise : -dt * kFall;
  // The direction test makes the redraw happen once per turn, not on later steps spent beyond the
  // limit.
  if (intensity >= max_intensity) {
    if (intensity_up) min_intensity = Low();
    intensity_up = false;
  } else if (intensity <= min_intensity) {
    if (!intensity_up) max_intensity = High();
    intensity_up = true;
  }
}
