// A view that scrolls its content by dragging, vertically and/or horizontally, with inertia after
// release and elastic ends that spring back. Positions are in the content's parent (the viewport).
#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace twelve {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rect when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 60;     // reference units a wheel notch moves the content
  UIEvent<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }
  // 0..1 per axis: x 0 shows the left end, y 0 the bottom end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetAxisNormalized(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetAxisNormalized(1, v); }
  // Puts the content at `anchored` (on the scrolling axes), held inside the ends unless unrestricted, and
  // stops any motion: a list opened at a chosen row never shows the space past its first or last row.
  void ScrollTo(Vec2 anchored);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // The wheel moves the content (a list that scrolls only up and down takes a sideways wheel too),
  // held inside the ends unless unrestricted: a wheel has no rubber band to let go of.
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  RectTransform* View() const;
  // View and content bounds in the view's local space.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  // The move that would bring the content back inside the view after moving it by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  void SetAxisNormalized(int axis, float v);
  Vec2 LocalPointer(Vec2 scenePoint) const;  // in the content's parent space
  bool dragging_ = false;
  Vec2 velocity_;

 private:
  int pointer_ = 0;
  Vec2 pointerStart_, contentStart_, prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace twelve
