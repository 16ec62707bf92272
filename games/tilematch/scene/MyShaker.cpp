// The shaker (see MyShaker.h).
#include "games/tilematch/scene/MyShaker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace twelve::tilematch {

// Eases the object back toward the position read in Start on every frame, shaking or not, so it
// settles after the random offsets stop; a new Shake replaces the running one.
void MyShaker::Start() { startPosition_ = transform()->localPosition; }

void MyShaker::Shake(float force, float duration, float damper) {
  shaking_ = true;
  force_ = force;
  duration_ = duration;
  damper_ = damper;
  elapsed_ = 0;
}

void MyShaker::Update() {
  const float dt = Time::deltaTime();
  Vec3& p = transform()->localPosition;
  p = Vec3::Lerp(p, startPosition_, Mathf::Clamp01(dt * ReturnToNormalSpeed));
  if (!shaking_) return;
  // Tested before elapsed_ grows, so a zero duration still gives a frame of shaking.
  if (elapsed_ > duration_) {
    shaking_ = false;
    return;
  }
  p.x += Random::Range(-force_, force_);
  p.y += Random::Range(-force_, force_);
  force_ *= damper_;
  elapsed_ += dt;
}

}  // namespace twelve::tilematch
