// The rules' random interface over the platform's shared generator, so --seed steers every game.
#pragma once

#include "games/common/rules/RandomSource.h"
#include "platform/core/Random.h"

namespace twelve::common {

class PlatformRandom : public RandomSource {
 public:
  using RandomSource::Range;
  int Range(int minInclusive, int maxExclusive) override { return Random::Range(minInclusive, maxExclusive); }
  // The shared generator's float draw includes 1; fold that end back so the range stays half-open.
  double Value() override {
    double v = Random::value();
    return v >= 1.0 ? 0.0 : v;
  }
};

}  // namespace twelve::common
