// The touch strip under the chooser's slider: a press or a drag picks the level by the pointer's
// distance from the screen's middle.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {

class PopupSelectDiffiCulty;

class TouchDifficult : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  static constexpr float kStep = 110;  // screen pixels either side of the middle

  bool isTouch = false;
  Ref<PopupSelectDiffiCulty> PopupSelect;

  // 0 left of -110 px from the middle, 1 up to +110 px, else 2.
  static int LevelAt(float pointerX, float screenWidth);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 private:
  void SelectAt(const PointerEventData& e);
};

}  // namespace twelve
