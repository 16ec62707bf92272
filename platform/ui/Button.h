// A pressable button: fires onClick when released over itself without dragging away. While held it
// shows the pressed look: 15 % darker and scaled to 0.95 (the scale left out when another component on
// the button animates the press instead).
#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace twelve {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  static constexpr float kPressedShade = 0.85f;
  static constexpr float kPressedScale = 0.95f;

  UIEvent<> onClick;
  bool scaleOnPress = true;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;

 protected:
  Color StateTint() const override;

 private:
  void Release();
  void UndoPressScale();
  bool pressed_ = false;
  bool pressScaled_ = false;
  int pointer_ = 0;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace twelve
