// Smoothed weighted choice of a book move.
#include "games/chess/engine/Book.h"

#include <chrono>
#include <random>
#include <vector>

namespace twelve::chess {

// Looks up the moves recorded for a position key and draws one at random, with the play counts
// smoothed toward their mean. The one-argument draw makes a number from the clock and hands it to
// the two-argument one, whose result depends only on the book, the key and r. A missing key yields
// a shared static empty entry, so a lookup can return a reference in both cases without inserting
// into the map.
const BookPosition& Book::GetBookPosition(uint64_t positionKey) const {
  static const BookPosition empty;
  auto it = bookPositions.find(positionKey);
  return it == bookPositions.end() ? empty : it->second;
}

Move Book::GetRandomBookMoveWeighted(uint64_t positionKey) const {
  auto seed = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::mt19937_64 prng(seed);
  float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(prng);
  // Float rounding can make the distribution return its excluded upper bound, so 1.0 is folded to
  // 0 to keep r in [0, 1).
  if (r >= 1.0f) r = 0.0f;
  return GetRandomBookMoveWeighted(positionKey, r);
}

Move Book::GetRandomBookMoveWeighted(uint64_t positionKey, float r) const {
  const auto& entries = GetBookPosition(positionKey).numTimesMovePlayed;
  if (entries.empty()) return Move::InvalidMove();

  std::vector<float> moveWeights;
  float sum = 0;
  for (const auto& e : entries) {
    moveWeights.push_back(static_cast<float>(e.second));
    sum += moveWeights.back();
  }
  // Pull each weight toward the mean so rare moves still come up.
  const float weightPow = 0.5f;
  float avg = sum / static_cast<float>(moveWeights.size());
  // Counts 90 and 10 have the mean 50 and become 70 and 30, so they are drawn with 0.7 and 0.3
  // instead of 0.9 and 0.1.
  for (float& w : moveWeights) w += (avg - w) * weightPow;

  float weightSum = 0;
  for (float w : moveWeights) weightSum += w;
  std::vector<float> probCumul(moveWeights.size());
  float running = 0;
  for (size_t i = 0; i < moveWeights.size(); i++) {
    running += moveWeights[i] / weightSum;
    probCumul[i] = running;
  }
  for (size_t i = 0; i < probCumul.size(); i++) {
    if (r <= probCumul[i]) return Move(entries[i].first);
  }
  // Reached when rounding leaves the last cumulative value just below r, or when all counts are 0
  // and the NaN quotients fail each comparison.
  return Move(entries[0].first);
}

}  // namespace twelve::chess
