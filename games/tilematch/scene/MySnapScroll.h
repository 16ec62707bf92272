// A horizontal pager of full-screen tabs: a drag moves the tabs with the finger, the release turns at
// most one page (a swipe past a fixed share of the screen width), and between drags the content eases
// onto the page shown. A list view on a page can pass its sideways drags here (MyScrollRect).
#pragma once

#include <functional>
#include <vector>

#include "games/common/scene/BaseController.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace twelve::tilematch {

class MySnapScroll : public BaseController, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // The swipe, in 159ths of the screen width, a release must pass to turn the page.
  static constexpr float kSwipeUnits = 159;
  static constexpr float kSwipeThreshold = 15;
  // The highest page a swipe turns to.
  static constexpr int kLastSwipePage = 4;
  static constexpr float kEaseSpeed = 8;

  // Scene-set: the moving panel and its tabs, in page order.
  Ref<RectTransform> ContentPanel;
  std::vector<Ref<RectTransform>> Tabs;

  std::vector<float> _tabsPos;  // each tab's x in the panel
  bool IsDragging = false;
  int MinTabIndex = 2;  // the page shown
  float _tabSize = 0;
  int _tabLength = 0;
  Vec2 _startPos;
  float _minPos = 0;  // the panel's x while dragging stays in [_minPos, _maxPos]
  float _maxPos = 0;
  std::function<void()> _callBack;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Lays the tabs out side by side around the panel's origin and records the panel's drag bounds.
  void Init();
  void StartDrag(const PointerEventData& eventData);
  void OnDrag(PointerEventData& eventData) override;
  void StopDrag(const PointerEventData& eventData);
  void SetFocusCallBack(std::function<void()> action) { _callBack = std::move(action); }
  // Shows another page; an index with no tab is clamped to the tabs there are, with a log line.
  void SetMixTabIndex(int index);

  void OnBeginDrag(PointerEventData& eventData) override { StartDrag(eventData); }
  void OnEndDrag(PointerEventData& eventData) override { StopDrag(eventData); }

 private:
  int ClampedIndex(int index) const;
};

}  // namespace twelve::tilematch
