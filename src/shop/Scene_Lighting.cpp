/*
 * Advances decoration state on the fixed step: a timer redraws the screen light's intensity, and
 * the particles follow their watched sprite.
 */
#include "shop/Scene_Lighting.h"

#include "platform/random.h"
#include "platform/runtime.h"

namespace {

float Step() { return float(plat::Runtime::Current().deltaTime()); }

bool Shows_Sprite(const plat::GameObject* obj) { return obj && !obj->sprite.empty(); }

}  // namespace

void PC_Lighting::Start() { rand_time = 0; }

void PC_Lighting::FixedUpdate() {
  rand_time += Step();
  // The comparison is strict and the excess is discarded, so draws come slightly more than
  // kFlickerSeconds apart.
  if (rand_time <= kFlickerSeconds) return;
  Rand_Intensity();
  rand_time = 0;
}

void PC_Lighting::Rand_Intensity() { intensity = plat::Random::Range(3, 10); }

void RestroomStar_Lighting::Start() { rand_time = 0; }

void RestroomStar_Lighting::FixedUpdate() {
  rand_time += Step();
  if (rand_time > 0.1f) rand_time = 0;
}

void CheckNightParticle::FixedUpdate() {
  moduleEnabled = Shows_Sprite(target_sprite);
  emitting = moduleEnabled;
}
