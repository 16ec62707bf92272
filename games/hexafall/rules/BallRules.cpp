/*
 * Times the ball's contacts to settle a level: the contact calls set the clocks, and Frame
 * advances them and reports Win or Lose once until Reset.
 */
#include "games/hexafall/rules/BallRules.h"

namespace twelve::hexafall {

Outcome BallRules::Frame(float dt, float x, float y, float floorY) {
  if (Decided()) return Outcome::None;
  if (CheckWin) {
    TimeCount += dt;
    if (TimeCount >= 1) {
      IsWin = true;
      CheckWin = false;
      // A win ends this frame's checks: the level is raised once.
      return Outcome::Win;
    }
  }
  timeCollision += dt;
  if (timeCollision >= 1 && (x > kPlayHalfWidth || x < -kPlayHalfWidth || y < floorY - kBelowFloor)) {
    IsLose = true;
    return Outcome::Lose;
  }
  return Outcome::None;
}

void BallRules::ContactBegan(bool finish) {
  if (Decided()) return;
  timeCollision = 0;
  if (finish) CheckWin = true;
}

void BallRules::ContactEnded(bool finish) {
  if (!finish) return;
  // TimeCount is kept, so 0.6 seconds on the finish and another 0.4 after a bounce add up to a
  // win.
  CheckWin = false;
  timeCollision = 0;
}

}  // namespace twelve::hexafall
