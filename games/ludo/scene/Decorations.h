// Small scene pieces: a backdrop sprite scaled to cover the camera's view, and a pulse for the pick marks.
#pragma once

#include "platform/core/Component.h"

namespace twelve::ludo {

class FullScreenSprite : public Component {
 public:
  void Start() override;
};

// Breathes its object's scale while it is active.
class Pulse : public Component {
 public:
  float Amount = 0.15f, Rate = 5;
  void Update() override;

 private:
  float t_ = 0;
};

}  // namespace twelve::ludo

namespace twelve::ludo {

// A menu ornament that now and then jumps or spins: every 6 to 12 s, a jump when the whole seconds of
// the new wait are odd, a spin when they are even.
class ScreenOrnament : public Component {
 public:
  float minSeconds = 6, maxSeconds = 12;
  float timer = 0, delayTime = 0;
  int jumps = 0, spins = 0;

  void Start() override;
  void Update() override;

 private:
  void Jump();
  void Spin();
};

}  // namespace twelve::ludo
