// CarromCue: aiming, easing and the shot impulse.
#include "games/carrom/rules/CarromCue.h"

#include <cmath>

#include "games/common/geometry/CCommon.h"

namespace twelve::carrom {
namespace {

// One frame of easing towards target at speed per second; lands on the target once it is reached or passed.
double EaseTowards(double value, double target, double speed, double dt) {
  if (value == target) return value;
  // With speed 300 and dt 0.016 a step is 4.8, so 0 to 10 runs 4.8, 9.6, 10. A step that changes
  // nothing, as with speed 0, also returns the target.
  double sign = target > value ? 1 : -1;
  double next = value + sign * speed * dt;
  if ((sign > 0 && next >= target) || (sign < 0 && next <= target) || next == value) return target;
  return next;
}

}  // namespace

void CarromCue::Reset(const CVector3& striker) {
  const CVector3 aimPoint(0, -1.47, 0);
  // The two points must differ here, as a zero vector has no direction to normalize.
  Direction = striker == aimPoint ? CVector3(1, 0, 0) : CVector3::Normalize(aimPoint - striker);
  Angle = AngleTarget = GetAngle(Direction);
  ChargeTarget = Charge = 0;
}

double CarromCue::GetAngle(const CVector3& dir) { return -CVector3::SignedAngle(dir, {1, 0, 0}, {0, 0, 1}); }

void CarromCue::SetRotate(double angle, bool animation) {
  double a = (angle + 90) * CCommon::Deg2Rad;
  Direction = CVector3::Normalize({std::cos(a), std::sin(a), 0});
  if (!animation) {
    // Value and target are set together, so Update has nothing left to ease and the cue follows
    // the finger at once.
    Angle = AngleTarget = angle;
  } else {
    AngleTarget = angle;
    // The speed depends on the gap, so every swing takes the same time: 10 to 100 degrees runs at
    // 450 per second.
    VelociyRotate = std::fabs(angle - Angle) / 0.2;
  }
}

CVector3 CarromCue::ShotForce(double forceRatio) const {
  // ForceLevel moves the full force from MinForce at 0 to MaxForce at 10. With 10, 30 and level 5
  // it is 20, and a ratio of 0.5 gives 10.
  return CVector3::Normalize(Direction) * ((MinForce + ForceLevel / 10 * (MaxForce - MinForce)) * forceRatio);
}

CVector3 CarromCue::GetCurrentDirection() const {
  double a = Angle * CCommon::Deg2Rad;
  return CVector3::Normalize({std::cos(a), std::sin(a), 0});
}

void CarromCue::Update(double frameDt) {
  Angle = EaseTowards(Angle, AngleTarget, VelociyRotate, frameDt);
  Charge = EaseTowards(Charge, ChargeTarget, VelociyCharge, frameDt);
}

}  // namespace twelve::carrom
