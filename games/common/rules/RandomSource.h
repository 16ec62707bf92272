// The one random interface the games' rules draw from. Scenes hand in the platform's shared generator
// (games/common/scene/PlatformRandom.h); tests, benchmarks and tools hand in a SeededRandom.
#pragma once

#include <cstdint>
#include <random>

namespace twelve::common {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Uniform real in [0, 1).
  virtual double Value() = 0;

  // Uniform real in [minInclusive, maxExclusive); minInclusive when the range is empty.
  double Range(double minInclusive, double maxExclusive) {
    return maxExclusive <= minInclusive ? minInclusive : minInclusive + (maxExclusive - minInclusive) * Value();
  }
  // A uniform integer in [0, count); 0 when count is below 1.
  int Below(int count) { return Range(0, count); }
  // A uniform integer in [low, high], both ends included.
  int Between(int low, int high) { return high < low ? low : Range(low, high + 1); }
};

// A draw kept inside [minInclusive, maxExclusive) whatever the source returns, since draws index arrays;
// minInclusive without a source or for an empty range.
inline int DrawInRange(RandomSource* r, int minInclusive, int maxExclusive) {
  int v = r ? r->Range(minInclusive, maxExclusive) : minInclusive;
  return v < minInclusive || v >= maxExclusive ? minInclusive : v;
}

// A deterministic generator: the same seed gives the same draws on every platform.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed = 0x5eed) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  using RandomSource::Range;
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(engine_() % span));
  }
  double Value() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace twelve::common
