// Anchor layout of UI rects.
#include "platform/ui/RectTransform.h"

namespace twelve {

RectTransform* RectTransform::parentRect() const {
  Transform* p = parent();
  // Null both for a root and for a parent with a plain transform.
  return p ? dynamic_cast<RectTransform*>(p) : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  // Recurses up through the UI parents on each call, with nothing cached, so a resized ancestor
  // shows at once. In a 720 wide parent, anchors 0 to 1 and `sizeDelta.x` -40 give a width of 680.
  Rect pr = ParentRect();
  float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::LayoutPosition() const {
  Rect pr = ParentRect();
  // The reference point lies inside the anchor span at the pivot's fraction; with equal anchors it
  // is simply the anchor.
  float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {pr.x + pr.width * ax + anchoredPosition.x, pr.y + pr.height * ay + anchoredPosition.y};
}

Vec3 RectTransform::EffectiveLocalPosition() const {
  // The object is never const itself; the const is the base class's signature.
  auto* self = const_cast<RectTransform*>(this);
  Vec2 local{localPosition.x, localPosition.y};
  // A difference means `localPosition` was written since the last call. Under the same parent the
  // change is added to the anchored offset; under a new one the offset is solved from the new
  // parent's reference point, because the old difference belongs to another space.
  if (local != synced_) {
    if (parent() != syncedParent_) self->anchoredPosition = local - (LayoutPosition() - anchoredPosition);
    else self->anchoredPosition += local - synced_;
  }
  Vec2 p = LayoutPosition();
  self->localPosition.x = p.x;
  self->localPosition.y = p.y;
  // Remembering the derived position keeps the next call from taking it for an outside write and
  // adding the same move twice.
  synced_ = p;
  syncedParent_ = parent();
  return {p.x, p.y, localPosition.z};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  Rect r = rect();
  Affine2 m = LocalToWorld();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldBounds() const {
  auto c = WorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  Affine2 m = LocalToWorld();
  // A collapsed scale (0) has no inside; the inverse would be meaningless.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  // Testing in local space lets a plain rectangle check cover rotation and scale.
  return rect().Contains(m.Inverse().Apply(world));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect pr = ParentRect();
  // Solves the width formula of `rect()` for `sizeDelta`: 600 wanted in a 720 wide parent with
  // anchors 0 to 1 gives -120. The parent's size is read now, so a stretched rect still changes
  // when the parent does later.
  if (axis == 0) sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

Vec2 RectTransform::lowerLeftInset() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::upperRightInset() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetLowerLeftInset(Vec2 inset) {
  Vec2 d = inset - lowerLeftInset();
  sizeDelta -= d;
  // Moving the pivot by this share keeps the upper-right edges where they are while the lower-left
  // ones move by `d`.
  anchoredPosition += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetUpperRightInset(Vec2 inset) {
  Vec2 d = inset - upperRightInset();
  sizeDelta += d;
  // The mirror case: the lower-left edges stay in place.
  anchoredPosition += Vec2{d.x * pivot.x, d.y * pivot.y};
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

namespace UI {
GameObject* CreateObject(const std::string& name, GameObject* parent) {
  return GameObject::Create<RectTransform>(name, parent);
}
RectTransform* RectOf(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }
RectTransform* RectOf(Component* c) { return c ? RectOf(c->gameObject()) : nullptr; }
}  // namespace UI

}  // namespace twelve
