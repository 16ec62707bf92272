// The direction-locked list view (see MyScrollRect.h).
#include "games/tilematch/scene/MyScrollRect.h"

#include <cmath>

#include "games/tilematch/scene/MySnapScroll.h"

namespace twelve::tilematch {

void MyScrollRect::Awake() {
  if (RectTransform* c = content.get()) m_StartPos = {c->anchoredPosition.x, c->anchoredPosition.y, c->localPosition.z};
}

void MyScrollRect::ResetPostion() {
  RectTransform* c = content.get();
  if (!c) return;
  StopMovement();
  c->anchoredPosition = {m_StartPos.x, m_StartPos.y};
  c->localPosition.z = m_StartPos.z;
  onValueChanged.Invoke(normalizedPosition());
}

void MyScrollRect::OnBeginDrag(PointerEventData& e) {
  const bool wasDragging = dragging_;
  ScrollRect::OnBeginDrag(e);
  // Not taken (another finger holds the list, or the list cannot scroll): the pager hears nothing.
  if (wasDragging || !dragging_) return;
  inGesture_ = true;
  gesturePointer_ = e.pointerId;
  isSetDirection = false;
  isDragVertical = false;
  Remember(e);
  if (ScrollRect* p = parentScroll.get()) p->OnBeginDrag(e);
  if (MySnapScroll* s = parentMySnapScroll.get()) s->StartDrag(e);
}

void MyScrollRect::OnDrag(PointerEventData& e) {
  if (!inGesture_ || e.pointerId != gesturePointer_) return;
  Remember(e);
  if (!isSetDirection) {
    // Measured from the press, as the content follows the finger from there.
    const Vec2 moved = e.position - e.pressPosition;
    if (std::fabs(moved.x) == std::fabs(moved.y)) return;  // an exact diagonal says nothing yet
    isSetDirection = true;
    isDragVertical = std::fabs(moved.y) > std::fabs(moved.x);
  }
  if (isDragVertical) {
    ScrollRect::OnDrag(e);
    return;
  }
  if (ScrollRect* p = parentScroll.get()) p->OnDrag(e);
  if (MySnapScroll* s = parentMySnapScroll.get()) s->OnDrag(e);
}

void MyScrollRect::OnEndDrag(PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  if (inGesture_ && e.pointerId == gesturePointer_) EndGesture(e);
}

void MyScrollRect::OnDisable() {
  ScrollRect::OnDisable();
  // Hidden mid-drag: the finger's lift never comes here, so the gesture ends where it last was.
  if (inGesture_) EndGesture(last_);
}

void MyScrollRect::Remember(const PointerEventData& e) {
  last_ = e;
  last_.pointerPress = last_.pointerDrag = last_.hit = nullptr;  // valid only during the call they came with
}

void MyScrollRect::EndGesture(PointerEventData& e) {
  const bool sideways = isSetDirection && !isDragVertical;
  inGesture_ = false;
  isSetDirection = false;
  ScrollRect* p = parentScroll.get();
  if (p)
    if (auto* snap = p->GetComponent<MySnapScroll>()) snap->IsDragging = false;
  MySnapScroll* s = parentMySnapScroll.get();
  if (s) s->IsDragging = false;
  // The pager's scroll view took the start of every gesture, so it always hears the end: a view left
  // dragging would refuse the next one. Its content did not move in an up-and-down gesture.
  if (p) p->OnEndDrag(e);
  if (sideways && s) s->StopDrag(e);
}

}  // namespace twelve::tilematch
