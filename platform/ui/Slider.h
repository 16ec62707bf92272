// A value between min and max picked by pressing or dragging along the slider's rect; it moves a fill
// rect and a handle rect to match. Each slider follows the one pointer that pressed it, so two fingers
// can drag two sliders at once.
#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace twelve {

class Slider : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;    // stretched from the start edge to the value
  Ref<RectTransform> handleRect;  // placed at the value
  UIEvent<float> onValueChanged;
  UIEvent<> onPress;    // the pointer went down on the slider
  UIEvent<> onRelease;  // that pointer went up

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  bool isHeld() const { return held_; }

  void Start() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnDisable() override { held_ = false; }

 private:
  float Clean(float v) const;
  void SetFromPointer(Vec2 scenePoint);
  void UpdateVisuals();
  float value_ = 0;
  bool held_ = false;
  int pointer_ = 0;
};

}  // namespace twelve
