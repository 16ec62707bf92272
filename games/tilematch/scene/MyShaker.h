// Shakes its object about the local position it had at start: each frame of a shake offsets it by a
// random amount up to the force, which the damper then shrinks, while every frame pulls it back by
// clamp(frame time x ReturnToNormalSpeed, 0, 1) of the way.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve::tilematch {

class MyShaker : public Component {
 public:
  struct Parameters {
    float Force = 1;
    float Duration = 0.5f;
    float Damper = 0.98f;
  };

  float ReturnToNormalSpeed = 8;

  void Start() override;
  void Update() override;

  void Shake(float force, float duration, float damper);
  void Shake(const Parameters& parameters) { Shake(parameters.Force, parameters.Duration, parameters.Damper); }
  bool IsShaking() const { return shaking_; }

 private:
  Vec3 startPosition_;
  bool shaking_ = false;
  float force_ = 0, duration_ = 0, damper_ = 1, elapsed_ = 0;
};

}  // namespace twelve::tilematch
