// The sweep runs across the line from the cue ball to the table centre, where the player's finger goes.
#include "games/pool/scene/TutorialHand.h"

#include <cmath>

#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace twelve::pool {

void TutorialHand::Show() {
  phase_ = 0;
  gameObject()->SetActive(true);
  Update();
}

void TutorialHand::Hide() { gameObject()->SetActive(false); }

void TutorialHand::Update() {
  if (!Table) return;
  phase_ += Time::deltaTime() / Period;
  if (phase_ > 1) phase_ -= std::floor(phase_);
  const CBall& cueBall = Table->Pool().BallList[kCueBall];
  // Behind the cue ball, swinging across the aim as a finger would.
  CVector3 base = cueBall.Position + CVector3(-3.5, 0, 0);
  double s = std::sin(phase_ * 6.283185307179586) * Sweep;
  Vec3 world = Table->TableToWorld(base + CVector3(0, s, 0));
  transform()->SetPosition(world + Vec3(0.9f, -1.6f, 0));  // the fingertip, not the wrist, on the path
}

}  // namespace twelve::pool
