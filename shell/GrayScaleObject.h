// Greys out a UI image (the block puzzle's pieces that no longer fit): ramps the grey in over 0.2 s on
// its first frame; RemoveGrayScale brings the colours back.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace twelve {

class Image;

class GrayScaleObject : public Component {
 public:
  Ref<Image> img;

  // 0 normal colours, 1 full grey.
  void SetGrayScale(float amount);
  void RemoveGrayScale() { SetGrayScale(0); }
  float GrayscaleAmount() const { return amount_; }

  void Start() override;
  void OnDestroy() override;

  static constexpr float kRampSeconds = 0.2f;

 private:
  Routine Ramp();
  // The image has no grey-out material: its tint is moved toward its own grey instead, from the colour
  // it had when the grey-out began.
  Color original_;
  bool haveOriginal_ = false;
  float amount_ = 0;
};

}  // namespace twelve
