// Anchors = safe area / screen size; not followed later (a rotation keeps the first fit).
#include "shell/SafeAreaFitter.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace twelve {

void SafeAreaFitter::Awake() {
  RectTransform* rt = UI::RectOf(this);
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  if (!rt || w <= 0 || h <= 0) return;
  Rect safe = Screen::safeArea();
  rt->anchorMin = {safe.x / w, safe.y / h};
  rt->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

}  // namespace twelve
