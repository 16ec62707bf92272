// A framework popup whose panel slides up into place at full size instead of growing.
#pragma once

#include "games/tilematch/scene/Popup.h"

namespace twelve::tilematch {

class DialogWin : public Popup {
 public:
  static constexpr float kStartY = 1440;     // local y the panel starts from
  static constexpr float kSlideTime = 0.3f;  // to local y 0, on real time

  // The panel at scale 1 and local y kStartY, sliding to y 0 after `delayTime`.
  void TweenGroup(float delayTime) override;
};

}  // namespace twelve::tilematch
