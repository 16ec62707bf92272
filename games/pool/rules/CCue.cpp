// CCue: aiming, easing and the shot force.
#include "games/pool/rules/CCue.h"

#include <cmath>

#include "games/common/geometry/CCommon.h"
#include "games/pool/rules/PoolMath.h"

namespace twelve::pool {

void CCue::Reset(const CVector3& cueBall) {
  const CVector3 centre(0, -1.47, 0);
  Direction = cueBall == centre ? CVector3(1, 0, 0) : CVector3::Normalize(centre - cueBall);
  // Both angles are set together, so the cue jumps to the new aim without easing.
  Angle = AngleTarget = GetAngle(Direction);
  ChargeTarget = Charge = 0;
}

// Direction changes at once even when animated; only the drawn Angle lags behind. The speed is
// chosen to close the gap in 0.2 s, whatever its size: 90 degrees gives 450 per second.
void CCue::SetRotate(double angle, bool animation) {
  double a = angle * CCommon::Deg2Rad;
  Direction = CVector3::Normalize({std::cos(a), std::sin(a), 0});
  if (!animation) {
    Angle = AngleTarget = angle;
  } else {
    AngleTarget = angle;
    VelociyRotate = std::fabs(angle - Angle) / 0.2;
  }
}

void CCue::SetCharge(double ratio) {
  ChargeTarget = ratio;
  VelociyCharge = std::fabs(ratio - Charge) / 0.2;
}

double CCue::GetAngle(const CVector3& dir) { return -CVector3::SignedAngle(dir, {1, 0, 0}, {0, 0, 1}); }

CVector3 CCue::GetCurrentDirection() const {
  double a = Angle * CCommon::Deg2Rad;
  return CVector3::Normalize({std::cos(a), std::sin(a), 0});
}

// The ratio scales the minimum force as well, so ratio 0 gives no force at all. With MinForce 40,
// MaxForce 60, ForceLevel 5 and ratio 0.5 the length is (40 + 10) * 0.5 = 25.
CVector3 CCue::ShotForce(double forceRatio) const {
  return CVector3::Normalize(Direction) * ((MinForce + ForceLevel / 10 * (MaxForce - MinForce)) * forceRatio);
}

void CCue::Update(double frameDt) {
  Angle = EaseTowards(Angle, AngleTarget, VelociyRotate, frameDt);
  Charge = EaseTowards(Charge, ChargeTarget, VelociyCharge, frameDt);
}

CVector3 CCue::DrawPosition(const CVector3& cueBall) const { return cueBall - GetCurrentDirection() * 4 * Charge; }

}  // namespace twelve::pool
