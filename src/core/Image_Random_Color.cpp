/*
 * Adds up the fixed step time and, once the sum exceeds the limit, recolours its object and counts
 * again from zero.
 */
#include "core/Image_Random_Color.h"

#include "platform/random.h"
#include "platform/runtime.h"

void Image_Random_Color::Awake() { changetime = 0; }

void Image_Random_Color::FixedUpdate() {
  changetime += static_cast<float>(plat::Runtime::Current().deltaTime());
  if (changetime <= kChangeSeconds) return;
  gameObject()->color = {plat::Random::Range(0.0f, 1.0f), plat::Random::Range(0.0f, 1.0f),
                         plat::Random::Range(0.0f, 1.0f), 1.0f};
  // Time beyond the limit is dropped, not carried over.
  changetime = 0;
}
