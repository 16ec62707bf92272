// Random numbers: the shared generator behind Random (seeded by --seed), and Rng for code that owns one.
#pragma once

#include <cstdint>
#include <random>

namespace twelve {

class Rng {
 public:
  explicit Rng(uint64_t seed = 0x5eed) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform int in [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max], both ends included.
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.0f, 1.0f); }  // [0, 1]
  uint64_t Next64() { return engine_(); }
  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

namespace Random {
Rng& Shared();
void InitState(uint64_t seed);
inline int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
inline float Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
inline float value() { return Shared().Value(); }
}  // namespace Random

}  // namespace twelve
