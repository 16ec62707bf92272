// Pulses an object's scale back and forth between two sizes at a steady speed. It runs on unscaled time,
// so it keeps pulsing while the game's time is stopped.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve::chess {

class ScaleInOut : public Component {
 public:
  Vec3 maxScale{1.1f, 1.1f, 1};
  Vec3 minScale{0.95f, 0.95f, 1};
  float speed = 0.4f;  // scale units per second
  bool up = true;      // growing toward maxScale
  bool active = true;  // scene value: the pulse runs

  void Start() override { up = true; }
  void Update() override;
};

}  // namespace twelve::chess
