// A shine sweeping across an image: `Flash` waits `timeDelay`, then crosses from just past the image's
// right edge to its left in `time`, linear, and starts over. Clip it with a mask on the image.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Motion.h"

namespace twelve {
class Image;
}

namespace twelve::tilematch {

class FlashEfffect : public Component {
 public:
  Ref<twelve::Image> Image;
  Ref<twelve::Image> Flash;
  float time = 1.5f;
  float timeDelay = 1.5f;

  void Start() override;
  void OnDestroy() override;

 private:
  void Sweep();
  Motion sweep_;
};

}  // namespace twelve::tilematch
