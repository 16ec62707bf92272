// The spawner's weighted draw: values near a target taken from the board come out most often, and no
// value comes out three times in a row.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/common/rules/RandomSource.h"

namespace twelve::dicemerge {

// How often each value 0..8 has been shown on any die view since the scene opened.
using ShownCounts = std::array<int, 9>;

// The highest value drawn: the smallest value whose count is 0, less one (at least 1; 6 when none is 0),
// clamped to 3..6.
int DrawRange(const ShownCounts& shown);
// The target: (average + p0 + p1) / 2 after a pair, (average + p0) / 1.5 after a single die.
float DrawTarget(double average, int p0, std::optional<int> p1);
// The weights of values 1..n: 100 for the nearest value(s), q / (distance - nearest) otherwise, with
// q = 100 div growth, rounded half to even. Not monotonic on purpose: values just past the nearest weigh most.
std::vector<int> DrawWeights(int n, float target, int growth);
// The scene's fall-off divisor must lie in 1..100, or the weights collapse (0 divides by zero).
inline bool ValidGrowth(int growth) { return growth >= 1 && growth <= 100; }

class DiceDraw {
 public:
  // One weighted value in 1..n; redrawn while it would be the third of the same value in a row.
  int Draw(common::RandomSource& random, int n, float target, int growth);
  int LastRd() const { return lastRd_; }
  int CountLast() const { return countLast_; }

 private:
  int lastRd_ = 0;
  int countLast_ = 0;
};

}  // namespace twelve::dicemerge
