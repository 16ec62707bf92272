#include "games/dicemerge/rules/DiceDraw.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace twelve::dicemerge {

int DrawRange(const ShownCounts& shown) {
  int d = 6;
  for (int v = 0; v < static_cast<int>(shown.size()); ++v)
    if (shown[v] == 0) {
      d = std::max(v - 1, 1);
      break;
    }
  return std::clamp(d, 3, 6);
}

float DrawTarget(double average, int p0, std::optional<int> p1) {
  if (p1) return static_cast<float>((average + p0 + *p1) * 0.5);
  return static_cast<float>((average + p0) / 1.5);
}

std::vector<int> DrawWeights(int n, float target, int growth) {
  std::vector<float> distance(n);
  for (int i = 1; i <= n; ++i) distance[i - 1] = std::fabs(static_cast<float>(i) - target);
  float nearest = *std::min_element(distance.begin(), distance.end());
  int q = growth == 0 ? 0 : 100 / growth;
  std::vector<int> weights(n);
  for (int i = 0; i < n; ++i) {
    if (distance[i] == nearest) {
      weights[i] = 100;
    } else {
      // nearbyint rounds in the current mode; the default is to nearest with halves to even.
      weights[i] = static_cast<int>(std::nearbyint(static_cast<float>(q) / (distance[i] - nearest)));
    }
  }
  return weights;
}

int DiceDraw::Draw(common::RandomSource& random, int n, float target, int growth) {
  n = std::clamp(n, 1, 6);
  std::vector<int> weights = DrawWeights(n, target, growth);
  std::vector<int> cumulative(n);
  int sum = 0;
  for (int i = 0; i < n; ++i) cumulative[i] = sum += weights[i];
  auto once = [&] {
    int r = random.Range(0, sum);
    for (int i = 0; i < n; ++i)
      if (cumulative[i] >= r) return i + 1;
    return n;
  };
  // A source that keeps giving the same value must not hang the deal: after enough redraws take the first
  // other value that can be drawn at all.
  constexpr int kMaxRedraws = 64;
  for (int attempt = 0;; ++attempt) {
    int value = once();
    if (attempt >= kMaxRedraws && value == lastRd_) {
      for (int v = 1; v <= n; ++v)
        if (v != lastRd_ && (weights[v - 1] > 0 || v == 1)) {
          value = v;
          break;
        }
      if (value == lastRd_) return value;  // nothing else can come out
    }
    if (value == lastRd_) {
      ++countLast_;
      if (countLast_ > 1) continue;
    } else {
      lastRd_ = value;
      countLast_ = 0;
    }
    return value;
  }
}

}  // namespace twelve::dicemerge
