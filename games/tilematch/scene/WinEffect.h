// The celebration of a cleared board: stars burst from the board's middle and fade. It plays each time
// its object is switched on.
#pragma once

#include "platform/core/Component.h"
#include "platform/gfx/Sprite.h"

namespace twelve::tilematch {

class WinEffect : public Component {
 public:
  SpritePtr star;
  int count = 18;
  float distance = 320;
  float seconds = 0.9f;

  void OnEnable() override;
};

}  // namespace twelve::tilematch
