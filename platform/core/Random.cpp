#include "platform/core/Random.h"

namespace twelve {

int Rng::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float Rng::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Both ends reachable: draw on a fine integer lattice over the closed interval.
  constexpr uint64_t kSteps = 1u << 24;
  uint64_t k = engine_() % (kSteps + 1);
  return minInclusive + (maxInclusive - minInclusive) * static_cast<float>(static_cast<double>(k) / kSteps);
}

namespace Random {
Rng& Shared() {
  static Rng rng(0x7e1fe);
  return rng;
}
void InitState(uint64_t seed) { Shared().Seed(seed); }
}  // namespace Random

}  // namespace twelve
