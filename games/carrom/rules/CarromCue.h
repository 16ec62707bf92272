// The aiming object's cue: the shot direction, the drawn angle eased towards its target, and the shot
// impulse from a power ratio. The charge stays 0, so the cue sits on the striker.
#pragma once

#include "games/common/geometry/CVector3.h"

namespace twelve::carrom {

class CarromCue {
 public:
  double MaxForce = 0, MinForce = 0, ForceLevel = 0;
  CVector3 Direction{1, 0, 0};  // the shot direction, unit
  double ChargeTarget = 0;
  double VelociyRotate = 300;  // degrees per second
  double VelociyCharge = 10;   // per second
  double AngleTarget = 0;
  double Angle = 0;   // drawn angle about z, degrees
  double Charge = 0;  // drawn pull-back

  // Points from the striker to (0, -1.47); (1, 0, 0) when the striker lies exactly there.
  void Reset(const CVector3& striker);
  // Counter-clockwise angle of dir from +x in degrees; 0 for a direction exactly along -x.
  static double GetAngle(const CVector3& dir);
  // Direction = the angle turned a quarter turn further; with animation the drawn angle arrives in 0.2 s.
  void SetRotate(double angle, bool animation);
  // The impulse of a shot at this power ratio along Direction.
  CVector3 ShotForce(double forceRatio) const;
  // The drawn direction (without the quarter turn of SetRotate).
  CVector3 GetCurrentDirection() const;
  // Each frame: eases the drawn angle (never wrapped) and the charge.
  void Update(double frameDt);
};

}  // namespace twelve::carrom
