#pragma once
// The one seeded random source of the game; tests and scripts fix the seed.
#include <cstdint>

namespace plat {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // True once in `n` on average: one roll of Range(0, n) that comes up 0.
  static bool OneIn(int n);
  // 64 random bits from the same source.
  static uint64_t Bits();
};

}  // namespace plat
