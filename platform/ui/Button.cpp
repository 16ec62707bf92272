// Press look and click of buttons.
#include "platform/ui/Button.h"

#include "platform/core/Transform.h"

namespace twelve {

Color Button::StateTint() const {
  return pressed_ ? Color(kPressedShade, kPressedShade, kPressedShade, 1) : Color::White();
}

void Button::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  pointer_ = e.pointerId;
  restScale_ = transform()->localScale;
  pressScaled_ = scaleOnPress;
  if (pressScaled_)
    transform()->localScale = {restScale_.x * kPressedScale, restScale_.y * kPressedScale, restScale_.z};
  // Shown in the frame of the press, not a frame later.
  if (Graphic* g = stateGraphic()) g->SetStateTint(StateTint());
}

void Button::OnPointerUp(PointerEventData& e) {
  if (pressed_ && e.pointerId == pointer_) Release();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() { Release(); }

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (pressScaled_) UndoPressScale();
  if (Graphic* g = stateGraphic()) g->SetStateTint(StateTint());
}

void Button::UndoPressScale() {
  Vec3& s = transform()->localScale;
  // Something else (a tween) may have scaled the button meanwhile; undo only the press factor then.
  if (s.x == restScale_.x * kPressedScale && s.y == restScale_.y * kPressedScale) s = restScale_;
  else s = {s.x / kPressedScale, s.y / kPressedScale, s.z};
}

}  // namespace twelve
