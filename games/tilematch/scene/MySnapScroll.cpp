// The tab pager (see MySnapScroll.h).
#include "games/tilematch/scene/MySnapScroll.h"

#include <algorithm>
#include <cmath>

#include "games/tilematch/scene/GameMorvix.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Screen.h"

namespace twelve::tilematch {

void MySnapScroll::Start() {
  // A tab is one screen of the design resolution wide, whatever the phone's shape.
  const float width = GameMorvix::TrulySizeScreen().x;
  for (auto& tab : Tabs)
    if (RectTransform* t = tab.get()) t->SetSizeWithCurrentAnchors(0, width);
  Init();
}

void MySnapScroll::Init() {
  _tabLength = static_cast<int>(Tabs.size());
  _tabsPos.assign(Tabs.size(), 0);
  if (Tabs.empty()) {
    Log::Warning("MySnapScroll: no tabs to page through");
    return;
  }
  RectTransform* first = Tabs.front().get();
  _tabSize = first ? first->rect().width : 0;
  for (int i = 0; i < _tabLength; ++i) {
    _tabsPos[i] = _tabSize * static_cast<float>(i - _tabLength / 2);
    if (RectTransform* t = Tabs[i].get()) t->anchoredPosition = {_tabsPos[i], 0};
  }
  // The panel shows tab i at x = -_tabsPos[i], so it travels between the last tab's mirror and the
  // first's. (The tabs' own places are the same bounds only for an odd count: with four tabs a drag on
  // the first page would throw the panel a whole page over.)
  const float contentX = ContentPanel ? ContentPanel->anchoredPosition.x : 0;
  _minPos = contentX - _tabsPos.back();
  _maxPos = contentX - _tabsPos.front();
  if (ClampedIndex(MinTabIndex) != MinTabIndex) {
    Log::Warning(Log::Cat("MySnapScroll: page ", MinTabIndex, " has no tab of ", _tabLength, "; showing ",
                          ClampedIndex(MinTabIndex)));
    MinTabIndex = ClampedIndex(MinTabIndex);
  }
}

int MySnapScroll::ClampedIndex(int index) const {
  if (Tabs.empty()) return index;
  return std::clamp(index, 0, static_cast<int>(Tabs.size()) - 1);
}

void MySnapScroll::Update() {
  RectTransform* content = ContentPanel.get();
  if (IsDragging || !content || _tabsPos.empty()) return;
  // The page field is public: read it through a clamp so a stray value never indexes past the tabs.
  const int page = std::clamp(MinTabIndex, 0, static_cast<int>(_tabsPos.size()) - 1);
  const float t = std::clamp(Time::deltaTime() * kEaseSpeed, 0.0f, 1.0f);
  float& x = content->anchoredPosition.x;
  x += (-_tabsPos[page] - x) * t;
}

// A pager hidden in the middle of a drag gets no end of it: it eases onto its page when shown again.
void MySnapScroll::OnDisable() { IsDragging = false; }

void MySnapScroll::StartDrag(const PointerEventData& eventData) {
  IsDragging = true;
  _startPos = eventData.position;
}

void MySnapScroll::OnDrag(PointerEventData&) {
  if (RectTransform* content = ContentPanel.get()) {
    float& x = content->anchoredPosition.x;
    x = std::clamp(x, _minPos, std::max(_minPos, _maxPos));
  }
  IsDragging = true;
}

void MySnapScroll::StopDrag(const PointerEventData& eventData) {
  const int width = Screen::width();
  const float d = width > 0 ? (_startPos.x - eventData.position.x) * kSwipeUnits / static_cast<float>(width) : 0;
  if (std::fabs(d) > kSwipeThreshold) {
    // A finger moving right (d < 0) brings the page on the left.
    if (d < 0) MinTabIndex = ClampedIndex(std::max(0, MinTabIndex - 1));
    else MinTabIndex = ClampedIndex(std::min(kLastSwipePage, MinTabIndex + 1));
  }
  // Released before the callback, which may hide the pager or set another callback.
  IsDragging = false;
  if (auto callBack = _callBack) callBack();
}

void MySnapScroll::SetMixTabIndex(int index) {
  const int page = ClampedIndex(index);
  if (page != index)
    Log::Warning(Log::Cat("MySnapScroll: page ", index, " has no tab of ", Tabs.size(), "; showing ", page));
  MinTabIndex = page;
}

}  // namespace twelve::tilematch
