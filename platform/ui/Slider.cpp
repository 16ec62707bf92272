// Slider value from the pointer and its fill and handle placement.
#include "platform/ui/Slider.h"

#include <cmath>

namespace twelve {

// Keeps a slider's value, its fill and handle anchors and its pointer in step. A press or drag
// becomes a 0..1 fraction in SetFromPointer, then passes through SetNormalizedValue and SetValue
// to Clean, which orders the bounds, turns a non-finite number into the lower one and clamps. The
// visuals are moved before listeners hear of a change. held_ and pointer_ tie a gesture to the
// finger that began it.
float Slider::Clean(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compares after Clean, so dragging past an end or within one whole-number step fires nothing.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n))); }

void Slider::SetFromPointer(Vec2 p) {
  RectTransform* rt = UI::RectOf(gameObject());
  if (!rt) return;
  Affine2 m = rt->LocalToWorld();
  // A transform scaled to zero has no inverse, so the value stays as it was.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return;
  Vec2 local = m.Inverse().Apply(p);
  Rect r = rt->rect();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  // With a rect from -100 and 200 wide, local x 50 gives 0.75, or 0.25 when the direction is
  // reversed.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable() || held_) return;
  held_ = true;
  pointer_ = e.pointerId;
  e.useDragThreshold = false;  // the value follows the finger from the first movement
  onPress.Invoke();
  SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (held_ && e.pointerId == pointer_ && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnPointerUp(PointerEventData& e) {
  // Interactability is not checked here, so a slider made non-interactable mid-drag still ends its
  // hold and fires onRelease.
  if (!held_ || e.pointerId != pointer_) return;
  held_ = false;
  onRelease.Invoke();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto set = [&](Vec2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {1, 1};
    if (reverse) set(f->anchorMin, 1 - n);
    else set(f->anchorMax, n);
  }
  if (RectTransform* h = handleRect.get()) {
    float at = reverse ? 1 - n : n;
    set(h->anchorMin, at);
    set(h->anchorMax, at);
  }
}

}  // namespace twelve
