// The random source the rack and the computer opponent draw from; the scene hands in the platform's one.
#pragma once

#include <cstdint>
#include <random>

namespace twelve::pool {

class IPoolRandom {
 public:
  virtual ~IPoolRandom() = default;
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A draw from r kept inside [minInclusive, maxExclusive) whatever r returns, since draws index arrays;
// minInclusive without a generator or for an empty range.
inline int DrawInRange(IPoolRandom* r, int minInclusive, int maxExclusive) {
  int v = r ? r->Range(minInclusive, maxExclusive) : minInclusive;
  return v < minInclusive || v >= maxExclusive ? minInclusive : v;
}

// A seeded generator for tests, benchmarks and headless play.
class SeededPoolRandom : public IPoolRandom {
 public:
  explicit SeededPoolRandom(uint64_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(engine_() % span);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace twelve::pool
