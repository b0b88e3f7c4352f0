#pragma once
// The game's random draws. One seeded generator: the same --seed gives the same run.
#include <cstdint>

namespace vp {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t seed();
  // Integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
};

}  // namespace vp
