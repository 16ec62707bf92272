// CarromBall: the fixed step, impulses and pocketing.
#include "games/carrom/rules/CarromBall.h"

namespace twelve::carrom {

void CarromBall::Reset() {
  Velocity = {0, 0, 0};
  LastTouchBall = -1;
  HasTouch = false;
}

void CarromBall::Step(double dt) {
  // With friction 1.25 and a step of 0.02 the factor is 0.975, so 30 becomes 29.25.
  Velocity = Velocity - Velocity * Friction * dt;
  if (Velocity.magnitude() < ThresholdVelocity) {
    Velocity = {0, 0, 0};
    LastTouchBall = -1;
  }
  OldPosition = Position;
  // A disc already placed by a cushion or corner stays there for this step; only its next sweep is
  // computed.
  if (!HasTouch) Position = Position + Velocity * dt;
  NewPosition = Position + Velocity * dt;
}

void CarromBall::AddForce(const CVector3& force, double dt) {
  Velocity = Velocity + force;
  NewPosition = Position + Velocity * dt;
}

void CarromBall::Fall(int holeIndex) {
  HoleIndex = holeIndex;
  State = BallState::Hole;
  Visible = false;
}

}  // namespace twelve::carrom
