// CBall: the fixed step, impulses, capture by a pocket and the drawing helpers.
#include "games/pool/rules/CBall.h"

#include <cmath>

#include "games/common/geometry/CHole.h"

namespace twelve::pool {

void CBall::Reset() {
  Velocity = {0, 0, 0};
  LastTouchBall = -1;
  HasTouch = false;
  LightVisible = true;  // the shadow stays as it is: once hidden by pocketing it stays hidden
  RotationReset = true;
}

void CBall::Step(double dt) {
  if (State != BallState::Alive) HideShadowLight();
  Velocity = Velocity - Velocity * Friction * dt;
  if (Velocity.magnitude() < ThresholdVelocity) {
    Velocity = {0, 0, 0};
    LastTouchBall = -1;
  }
  OldPosition = Position;
  if (!HasTouch) Position = Position + Velocity * dt;
  NewPosition = Position + Velocity * dt;
}

void CBall::AddForce(const CVector3& Force, double dt) {
  Velocity = Velocity + Force;
  NewPosition = Position + Velocity * dt;
}

void CBall::Fall(int holeIndex, const CHole& hole, double dt) {
  HoleIndex = holeIndex;
  State = BallState::Hole;
  HideShadowLight();
  AddForce(CVector3::Normalize(hole.Position - Position), dt);
}

CVector3 CBall::ShadowPosition(const CVector3& p) {
  double m = p.magnitude();
  CVector3 u = p.normalized();
  return {p.x + u.x * m / 15 * 0.3, p.y + u.y * m / 15 * 0.3, 0.5};
}

double CBall::RollDegrees(double frameDt) const {
  double s = (Velocity * frameDt).magnitude();
  return std::sin(s * 0.5 * 2 * 3.141592653589793) * 57.29577951308232;
}

CVector3 CBall::RollAxis() const { return CVector3::Cross(Velocity.normalized(), {0, 0, 1}); }

}  // namespace twelve::pool
