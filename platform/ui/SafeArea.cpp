// Anchors a rect to the safe area's fraction of the screen.
#include "platform/ui/SafeArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace twelve {

void SafeArea::ApplyLayout() { Fit(UI::RectOf(gameObject())); }

void SafeArea::Fit(RectTransform* rt) {
  if (!rt) return;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0) return;
  Rect a = Screen::safeArea();
  rt->anchorMin = {a.x / w, a.y / h};
  rt->anchorMax = {(a.x + a.width) / w, (a.y + a.height) / h};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
}

}  // namespace twelve
