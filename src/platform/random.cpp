/*
 * Draws all its numbers from one engine shared by the whole process, seeded from the system until
 * Seed replaces that.
 */
#include "platform/random.h"

#include <random>

namespace plat {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}
}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  // The distribution requires its lower bound not to exceed its upper one, so an empty range must
  // be answered before it is built.
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Engine());
}

// For n of 1 or less the range holds at most 0, so the answer is always true.
bool Random::OneIn(int n) { return Range(0, n) == 0; }

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  float v = d(Engine());
  return v > max ? max : v;
}

uint64_t Random::Bits() { return Engine()(); }

}  // namespace plat
