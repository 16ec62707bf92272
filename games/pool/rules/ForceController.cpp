// ForceController: knob, highlights, charge and release ratio.
#include "games/pool/rules/ForceController.h"

#include <algorithm>

namespace twelve::pool {

// Turns a pull into the knob's height, the lit third of the bar, the cue's charge and the shot
// ratio.
void ForceController::UpdateObjectPower(double ratio) {
  ShownRatio = ratio;
  KnobY = ratio * -325 - 15;
  Highlight = -1;
  double pulled = MaxDistance * ratio;
  if (pulled > 0) {
    double third = (MaxDistance - MinDistance) / 3;
    for (int i = 0; i < 3; ++i) {
      if (MinDistance + third * i <= pulled && pulled <= MinDistance + third * (i + 1)) {
        Highlight = i;
        break;
      }
    }
  }
}

// With limits 10 and 110, a pull of 60 charges 0.5 here but releases at 60/110; below MinDistance
// the result is negative.
double ForceController::ChargeFor(double pull) const {
  pull = std::min(pull, MaxDistance);
  return (pull - MinDistance) / (MaxDistance - MinDistance);
}

double ForceController::ReleaseRatio(double pull) const {
  if (pull <= MinDistance || MaxDistance <= 0) return 0;
  return std::min(pull, MaxDistance) / MaxDistance;
}

}  // namespace twelve::pool
