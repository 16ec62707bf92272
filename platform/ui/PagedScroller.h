// A horizontal scroller whose content children are pages one view wide: a drag moves the pages, the
// release snaps to the nearest page (or the next one after a swipe past a fifth of the view), and the
// current page can be read and set.
#pragma once

#include "platform/ui/ScrollRect.h"

namespace twelve {

class PagedScroller : public ScrollRect {
 public:
  UIEvent<int> onPageChanged;
  float snapSpeed = 12;  // the distance left shrinks by e^-snapSpeed each second

  PagedScroller() {
    vertical = false;
    inertia = false;
  }
  int currentPage() const { return page_; }
  int pageCount() const;
  // Moves to a page (clamped to the pages there are); without animation it jumps at once.
  void GoToPage(int page, bool animate = true);

  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData&) override {}  // pages turn by swipes only
  void LateUpdate() override;

 private:
  float PageTarget(int page) const;
  void SetPage(int page);
  int page_ = 0;
  bool jump_ = true;
};

}  // namespace twelve
