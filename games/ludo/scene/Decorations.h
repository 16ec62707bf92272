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
