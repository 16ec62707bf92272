// The spin pad: a cue-ball button that opens a large pad; a drag on the pad moves the point where the
// cue will strike, a tap without a drag closes it. The button's small marker shows the chosen point.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {
class RectTransform;
class GameObject;
}  // namespace twelve

namespace twelve::pool {

class PoolTable;
class SlidePanel;

class SpinPad : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<PoolTable> Table;
  Ref<RectTransform> Pointer;       // the large marker on the pad
  Ref<RectTransform> PointerSmall;  // the small marker on the button
  Ref<GameObject> Panel;            // the pad itself
  Ref<SlidePanel> TweenSpinShow, TweenSpinShowPanel;
  float BigSpinRadius = 90;    // reference pixels per unit of spin on the pad
  float SmallSpinRadius = 26;  // the same on the button
  // Reference pixels of drag per pad unit: a drag across the marker's reach gives full spin.
  float PixelsPerPadUnit = 90.0f / 3.5f;

  // The button action that opens the pad (only while the local player may aim).
  void ShowPanelSpin();
  void HidePanelSpin();

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  bool shownOpen_ = false;
};

}  // namespace twelve::pool
