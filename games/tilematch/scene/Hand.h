// The tutorial's pointing hand: a tap loop (pressed 0.18 s, then up 0.4 s) over the tile to take.
#pragma once

#include "platform/core/Component.h"
#include "platform/gfx/Sprite.h"
#include "platform/core/Math.h"

namespace twelve {
class Image;
}

namespace twelve::tilematch {

class Hand : public Component {
 public:
  Ref<Image> ImageHand;
  SpritePtr SpNormal, SpClick;

  void ResetHand();
  void StartClick();
  // Moves to a world point in 0.3 s, then taps there.
  void MoveTo(Vec3 world);

 private:
  Routine ClickLoop();
  RoutineHandle sequence_;
};

}  // namespace twelve::tilematch
