// The cue: aimed direction, the eased drawn angle and charge, and the shot force from a power ratio.
#pragma once

#include "games/common/geometry/CVector3.h"

namespace twelve::pool {

class CCue {
 public:
  double MaxForce = 0, MinForce = 0, MaxAim = 0, MinAim = 0;
  double ForceLevel = 0, AimLevel = 0;
  CVector3 Direction{1, 0, 0};  // aimed direction, unit, in the table plane
  double ChargeTarget = 0;
  double MaxSpin = 0, MinSpin = 0, SpinLevel = 0;
  double VelociyRotate = 300;  // degrees per second
  double VelociyCharge = 10;   // per second
  double AngleTarget = 0;      // degrees counter-clockwise from +x
  double Epsilon = 1;
  double Angle = 0;            // drawn angle
  double Charge = 0;           // drawn charge

  // Points from the cue ball to the table centre (0, -1.47); (1, 0, 0) when the ball lies there.
  void Reset(const CVector3& cueBall);
  void SetRotate(double angle, bool animation);
  void SetCharge(double ratio);
  // Angle of dir from +x in degrees; a direction exactly along -x gives 0.
  static double GetAngle(const CVector3& dir);
  double GetCurrentAngle() const { return Angle; }
  CVector3 GetTargetDirection() const { return Direction; }
  CVector3 GetCurrentDirection() const;  // the drawn direction
  // The force of a shot at this ratio, along the aimed (not the drawn) direction.
  CVector3 ShotForce(double forceRatio) const;
  // Each frame: eases the drawn angle (never wrapped, so it may turn the long way) and charge.
  void Update(double frameDt);
  // Where the cue is drawn: behind the cue ball by 4 units per unit of charge.
  CVector3 DrawPosition(const CVector3& cueBall) const;
};

}  // namespace twelve::pool
