// Page snapping of the paged scroller.
#include "platform/ui/PagedScroller.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace twelve {

int PagedScroller::pageCount() const {
  RectTransform* c = content.get();
  if (!c) return 0;
  int n = 0;
  for (int i = 0; i < c->childCount(); ++i)
    if (c->GetChild(i)->gameObject()->activeSelf()) ++n;
  return n;
}

float PagedScroller::PageTarget(int page) const {
  int n = pageCount();
  return n > 1 ? static_cast<float>(page) / static_cast<float>(n - 1) : 0.0f;
}

void PagedScroller::SetPage(int page) {
  int n = pageCount();
  int clamped = n > 0 ? Mathf::Clamp(page, 0, n - 1) : 0;
  if (clamped != page) Log::Warning(Log::Cat("PagedScroller: page ", page, " out of 0..", n - 1, ", using ", clamped));
  if (clamped == page_) return;
  page_ = clamped;
  onPageChanged.Invoke(page_);
}

void PagedScroller::GoToPage(int page, bool animate) {
  SetPage(page);
  jump_ = !animate;
}

void PagedScroller::OnEndDrag(PointerEventData& e) {
  bool wasDragging = dragging_;
  ScrollRect::OnEndDrag(e);
  if (!wasDragging || dragging_) return;
  int n = pageCount();
  if (n == 0) return;
  // A swipe over a fifth of the view turns one page; a shorter drag settles on the nearest page.
  Rect view = ViewBounds();
  float moved = LocalPointer(e.position).x - LocalPointer(e.pressPosition).x;
  int target;
  if (std::fabs(moved) > view.width * 0.2f) {
    target = page_ + (moved < 0 ? 1 : -1);
  } else {
    float at = horizontalNormalizedPosition() * static_cast<float>(n - 1);
    target = static_cast<int>(std::lround(at));
  }
  SetPage(Mathf::Clamp(target, 0, n - 1));
  jump_ = false;
}

void PagedScroller::LateUpdate() {
  if (dragging_ || !content) return;
  float target = PageTarget(page_);
  float now = horizontalNormalizedPosition();
  if (jump_) {
    // Pinned each frame until the position holds, so a layout that sizes the pages later still lands.
    SetHorizontalNormalizedPosition(target);
    return;
  }
  float k = 1 - std::exp(-snapSpeed * Time::unscaledDeltaTime());
  float next = now + (target - now) * k;
  int n = std::max(1, pageCount() - 1);
  // Within half a unit of the page, land exactly.
  if (std::fabs(target - next) * ViewBounds().width * static_cast<float>(n) < 0.5f) next = target;
  SetHorizontalNormalizedPosition(next);
}

}  // namespace twelve
