// Uniform integer picks for the computer's choices and the timer's forced move; tests inject their own.
#pragma once

#include <cstdint>
#include <random>

namespace twelve::tictactoe {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [0, count); count is at least 1.
  virtual int Below(int count) = 0;
  // A uniform integer in [low, high].
  int Between(int low, int high) { return low + Below(high - low + 1); }
};

// The game's source: a seeded Mersenne twister.
class MersenneRandom : public RandomSource {
 public:
  explicit MersenneRandom(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
  int Below(int count) override { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace twelve::tictactoe
