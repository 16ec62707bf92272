// The ball: a second in all on the finish surface wins the level, a second out of the play area without
// a fresh contact loses it, and a star it passes lights its mark. And the camera that follows it down.
#pragma once

#include "games/hexafall/rules/BallRules.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve::hexafall {

class PlayerHexa : public Component,
                   public ICollisionEnter2DHandler,
                   public ICollisionExit2DHandler,
                   public ITriggerEnter2DHandler {
 public:
  BallRules rules;
  Ref<Rigidbody2D> body;

  void Update() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnCollisionExit2D(const Collision2D& c) override;
  void OnTriggerEnter2D(const Collision2D& c) override;

  // Fixed at `localPosition` above the stack, its clocks at zero.
  void ResetForLevel(Vec3 localPosition);
  void Release();
  float TimeCount() const { return rules.TimeCount; }

 private:
  void Publish();
};

class CameraFollowHexa : public Component {
 public:
  Vec3 offset{0, -3.26f, -10};
  float smoothTime = 0.25f;
  Vec3 velocity;
  Ref<Transform> target, targetBottom;

  void LateUpdate() override;
};

}  // namespace twelve::hexafall
