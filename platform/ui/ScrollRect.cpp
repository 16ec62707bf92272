// Dragging, inertia and elastic ends of scroll views.
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Time.h"

namespace twelve {

namespace {

// How far content follows a drag beyond its end: it slows the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches the view size but never reaches it: a pull of 100 in a 400 wide view gives about
  // 48. The sign of the pull is kept.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped approach toward a target in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  // A rational approximation of e^-x that stays between 0 and 1 for long frames too, so a slow
  // frame cannot make the spring blow up.
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step passed the target, from either side; it then stops there instead of
  // swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vec2& v, int axis, float f) { (axis == 0 ? v.x : v.y) = f; }

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return UI::RectOf(gameObject());
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = View();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  // Brings the corners into the view's local space, where `ViewBounds` is measured too, so the two
  // rects can be compared directly.
  Affine2 toView = v->LocalToWorld().Inverse();
  auto corners = c->WorldCorners();
  Vec2 p0 = toView.Apply(corners[0]);
  float x0 = p0.x, x1 = p0.x, y0 = p0.y, y1 = p0.y;
  for (Vec2 w : corners) {
    Vec2 p = toView.Apply(w);
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Returns the correction to add once the content has moved by `delta`, so that it covers the view
// again; nothing is moved here. With the view from -200 to 200 and content starting at -170, the x
// correction is -30.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view = ViewBounds(), cb = ContentBounds();
  RectTransform* c = content.get();
  if (!c) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float vmin = axis == 0 ? view.x : view.y, vsize = axis == 0 ? view.width : view.height;
    float cmin = (axis == 0 ? cb.x : cb.y) + Get(delta, axis), csize = axis == 0 ? cb.width : cb.height;
    float cmax = cmin + csize;
    // Content smaller than the view is treated as the view's size, around its pivot.
    if (csize < vsize) {
      // The pivot decides which edge short content rests on: with a pivot y of 1 all the excess
      // goes below, so a short list stays at the top.
      float excess = vsize - csize, pv = Get(c->pivot, axis);
      cmin -= excess * pv;
      cmax += excess * (1 - pv);
    }
    float vmax = vmin + vsize;
    if (cmin > vmin) Set(offset, axis, vmin - cmin);
    else if (cmax < vmax) Set(offset, axis, vmax - cmax);
  }
  return offset;
}

Vec2 ScrollRect::LocalPointer(Vec2 p) const {
  RectTransform* c = content.get();
  // Uses the space of the content's parent, because the content's own space moves with the scroll
  // and would feed back into the drag.
  Transform* space = c ? c->parent() : nullptr;
  return space ? Vec2(space->InverseTransformPoint(p)) : p;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  // Listeners hear only real changes, so a held pointer does not notify each frame.
  if (anchored == c->anchoredPosition) return;
  c->anchoredPosition = anchored;
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollTo(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  velocity_ = {};
  // The bounds describe the current position, so the correction is asked for the move from there,
  // not for the absolute target.
  SetContentPosition(anchored + CalculateOffset(anchored - c->anchoredPosition));
}

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c || !isActiveAndEnabled() || dragging_) return;
  // Turning away from the user goes up the page: the content moves down.
  Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
  if (vertical && !horizontal) {
    // On a one-axis view the stronger wheel direction drives the scroll, so a sideways turn still
    // moves a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  velocity_ = {};
  Vec2 pos = c->anchoredPosition + delta * scrollSensitivity;
  // Wheel steps stop at the ends even in elastic mode; the rubber band belongs to drags.
  SetContentPosition(pos + CalculateOffset(pos - c->anchoredPosition));
  e.Use();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // A second finger cannot take over a drag already running.
  if (!content || !isActiveAndEnabled() || dragging_) return;
  dragging_ = true;
  pointer_ = e.pointerId;
  velocity_ = {};
  // From the press point, so the content stays under the finger across the drag threshold.
  pointerStart_ = LocalPointer(e.pressPosition);
  contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.pointerId != pointer_ || !content) return;
  Vec2 pos = contentStart_ + (LocalPointer(e.position) - pointerStart_);
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition);
  Rect view = ViewBounds();
  // Held at the end, then let out by a rubber band that stretches less the further it is pulled.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    // `offset` points back toward the view, so subtracting its damped value lets the content out
    // past the end again.
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // Lifting another finger leaves the drag alone. The velocity is kept, and `LateUpdate` turns it
  // into the glide.
  if (e.pointerId == pointer_) dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  // Scrolling is part of the interface, so it keeps moving when the game's time is paused.
  float dt = Time::unscaledDeltaTime();
  // Also guards the division by `dt` below.
  if (dt <= 0) return;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 pos = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float v = Get(velocity_, axis);
      // Past an end the spring replaces the glide on that axis and starts from its velocity, so a
      // throw runs into the end smoothly.
      if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
        float p = SmoothDamp(Get(pos, axis), Get(pos, axis) + Get(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
        Set(pos, axis, p);
      } else if (inertia) {
        // Raising the rate to `dt` makes the slowdown independent of frame rate: 0.25 leaves a
        // quarter of the speed after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Set(pos, axis, Get(pos, axis) + v * dt);
      } else {
        v = 0;
      }
      Set(velocity_, axis, v);
    }
    // The glide may have crossed an end during this step, so the new position is corrected before
    // it is shown.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition);
    SetContentPosition(pos);
  }
  if (dragging_ && inertia && hasPrev_) {
    Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
    // Blends in a sixth of the newest speed at 60 frames a second, so one jerky frame does not
    // decide the throw.
    velocity_ = Vec2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
  }
  prevPosition_ = c->anchoredPosition;
  hasPrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect view = ViewBounds(), cb = ContentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float range = (axis == 0 ? cb.width - view.width : cb.height - view.height);
    float d = axis == 0 ? view.x - cb.x : view.y - cb.y;
    // A view at -200, 400 wide, over content at -500, 1000 wide, gives 300 / 600 = 0.5.
    // Overstretched content reads below 0 or above 1; content that fits has no range and reads
    // just 0 or 1.
    Set(out, axis, range > 0.0001f ? d / range : (d > 0 ? 1.0f : 0.0f));
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  // Each axis that moves notifies on its own, so listeners may be called twice.
  SetAxisNormalized(0, p.x);
  SetAxisNormalized(1, p.y);
}

void ScrollRect::SetAxisNormalized(int axis, float v) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect view = ViewBounds(), cb = ContentBounds();
  float range = axis == 0 ? cb.width - view.width : cb.height - view.height;
  // Inverts `normalizedPosition`: `v` is not clamped, and the `horizontal` and `vertical` switches
  // are not consulted.
  float wantMin = (axis == 0 ? view.x : view.y) - v * range;
  float delta = wantMin - (axis == 0 ? cb.x : cb.y);
  // Rounding noise would otherwise notify listeners whenever a caller sets the same position each
  // frame.
  if (std::fabs(delta) < 1e-4f) return;
  Vec2 pos = c->anchoredPosition;
  Set(pos, axis, Get(pos, axis) + delta);
  c->anchoredPosition = pos;
  onValueChanged.Invoke(normalizedPosition());
}

}  // namespace twelve
