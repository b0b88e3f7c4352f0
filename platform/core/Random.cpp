#include "platform/core/Random.h"

#include <random>

namespace vp {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 g(1);
  return g;
}
uint64_t gSeed = 1;
}  // namespace

void Random::Seed(uint64_t seed) {
  gSeed = seed;
  Gen().seed(seed);
}
uint64_t Random::seed() {
  return gSeed;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Modulo of a 64-bit draw: the bias is far below anything a game can notice.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return min + static_cast<int>(Gen()() % span);
}

float Random::Range(float min, float max) {
  double u = static_cast<double>(Gen()() >> 11) * (1.0 / 9007199254740991.0);  // [0,1]
  return static_cast<float>(min + (max - min) * u);
}

float Random::value() {
  return Range(0.0f, 1.0f);
}

}  // namespace vp
