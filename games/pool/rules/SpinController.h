// The spin pad's value: where the cue strikes the cue ball, inside the unit disc, and its eased display.
#pragma once

#include "games/common/geometry/CVector2.h"

namespace twelve::pool {

class SpinController {
 public:
  CVector2 SpinTarget{0, 0};
  CVector2 Spin{0, 0};      // displayed value
  CVector2 Velocity{0, 0};  // display speed per second
  CVector2 DownPosition{0, 0};
  CVector2 OldPosition{0, 0};
  bool IsDrag = false;
  bool Visible = false;  // the pad is open

  void Reset();
  void SetSpinTarget(const CVector2& t);
  // Touches in the pad camera's world. A tap without a drag closes the pad.
  void PointerDown(const CVector2& touch);
  void Drag(const CVector2& touch);
  void PointerUp();
  // Each frame: the displayed value reaches the target in 0.1 s.
  void Update(double frameDt);
  // Degrees from straight up to the strike point, and its distance from the centre.
  double GetAngle() const { return CVector2::SignedAngle({0, 1}, SpinTarget); }
  double GetRatio() const { return SpinTarget.magnitude(); }
};

}  // namespace twelve::pool
