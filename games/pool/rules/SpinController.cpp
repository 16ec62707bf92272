// SpinController: drag to a point in the unit disc, eased display.
#include "games/pool/rules/SpinController.h"

#include <algorithm>

namespace twelve::pool {

// Maps a drag to a strike point in the unit disc; SpinTarget jumps there at once, while Update
// moves the displayed Spin after it.
void SpinController::Reset() { SpinTarget = Spin = Velocity = {0, 0}; }

void SpinController::SetSpinTarget(const CVector2& t) {
  SpinTarget = t;
  Velocity = (t - Spin) / 0.1;
}

void SpinController::PointerDown(const CVector2& touch) {
  DownPosition = touch;
  IsDrag = false;
  OldPosition = SpinTarget;
}

void SpinController::Drag(const CVector2& touch) {
  IsDrag = true;
  CVector2 d = touch - DownPosition;
  // A drag of 1.75 units shifts the point by 0.5.
  CVector2 p = OldPosition + d.normalized() * (d.magnitude() / 3.5);
  SetSpinTarget(p.normalized() * std::min(p.magnitude(), 1.0));
}

void SpinController::PointerUp() {
  if (!IsDrag) Visible = false;
  IsDrag = false;
}

void SpinController::Update(double frameDt) {
  if ((SpinTarget - Spin).magnitude() < 0.0001) return;
  CVector2 next = Spin + Velocity * frameDt;
  // Equal directions from the target and from the old value mean the step has passed the target,
  // so it lands there.
  if (((next - SpinTarget).normalized() - (next - Spin).normalized()).magnitude() < 0.001) {
    next = SpinTarget;
    Velocity = {0, 0};
  }
  Spin = next;
}

}  // namespace twelve::pool
