// A slide animation of a UI panel between an open and a closed place: set either at once, or play to it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve::pool {

class SlidePanel : public Component {
 public:
  Vec2 OpenPosition, ClosedPosition;  // anchored positions
  float Duration = 0.3f;

  void SetOpen() { Place(1); }
  void SetClosed() { Place(0); }
  void PlayOpen() { Play(1); }
  void PlayClosed() { Play(0); }
  bool IsOpen() const { return target_ == 1; }

 private:
  void Place(float t);
  void Play(float to);
  float shown_ = 1, target_ = 1;
};

}  // namespace twelve::pool
