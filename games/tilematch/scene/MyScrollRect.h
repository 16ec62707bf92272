// A list view that lives on a page of a pager: each drag is locked to one direction by its first
// movement. An up-and-down drag scrolls the list for the whole gesture; a sideways one leaves the list
// where it is and moves the pager instead (its scroll view and its MySnapScroll).
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/ScrollRect.h"

namespace twelve::tilematch {

class MySnapScroll;

class MyScrollRect : public ScrollRect {
 public:
  // Scene-set: the pager's scroll view and tab pager that sideways drags go to (each may be empty).
  Ref<ScrollRect> parentScroll;
  Ref<MySnapScroll> parentMySnapScroll;

  bool isDragVertical = false;
  bool isSetDirection = false;
  Vec3 m_StartPos;  // the content's position when the list woke

  void Awake() override;
  // Puts the content back where it was when the list woke, at rest.
  void ResetPostion();

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnDisable() override;

 private:
  // Releases the direction lock and lets the pager go, turning its page after a sideways gesture.
  void EndGesture(PointerEventData& e);
  void Remember(const PointerEventData& e);
  bool inGesture_ = false;
  int gesturePointer_ = 0;
  PointerEventData last_;  // the gesture's last event, to end it if the list is hidden mid-drag
};

}  // namespace twelve::tilematch
