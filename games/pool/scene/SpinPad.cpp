// Pad touches are measured in pad units from the pad's centre, as the pad's own camera would see them.
#include "games/pool/scene/SpinPad.h"

#include "games/pool/scene/PoolTable.h"
#include "games/pool/scene/SlidePanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace twelve::pool {
namespace {

// Passes touches on the spin pad to the table's game and shows the current spin with two markers.
// A touch becomes pad units as its offset from the panel's centre, divided by the canvas scale and
// by PixelsPerPadUnit: at scale 2, 180 screen pixels to the right give 90 / 25.7, or 3.5. Whether
// the pad is open is held in the pool's Spin.Visible; the show and hide methods only set that
// flag, and LateUpdate acts when it differs from shownOpen_.
CVector2 PadPoint(const SpinPad& pad, Vec2 screen) {
  float scale = Canvas::ReferenceScale();
  if (scale <= 0) scale = 1;
  Vec2 centre{0, 0};
  if (GameObject* panel = pad.Panel.get()) {
    Rect r = UI::RectOf(panel)->WorldBounds();
    centre = {r.x + r.width / 2, r.y + r.height / 2};
  }
  Vec2 d = (screen - centre) / scale / pad.PixelsPerPadUnit;
  return {d.x, d.y};
}

}  // namespace

void SpinPad::ShowPanelSpin() {
  if (!Table || !Table->Game().CanHumanControl()) return;
  Table->Pool().Spin.Visible = true;
}

void SpinPad::HidePanelSpin() {
  if (Table) Table->Pool().Spin.Visible = false;
}

void SpinPad::OnPointerDown(PointerEventData& e) {
  if (!Table) return;
  e.useDragThreshold = false;
  Table->Game().SpinPointerDown(PadPoint(*this, e.position));
}

void SpinPad::OnDrag(PointerEventData& e) {
  if (Table) Table->Game().SpinDrag(PadPoint(*this, e.position));
}

void SpinPad::OnPointerUp(PointerEventData&) {
  if (Table) Table->Game().SpinPointerUp();
}

void SpinPad::LateUpdate() {
  if (!Table) return;
  const SpinController& s = Table->Pool().Spin;
  // Slides start only when the flag changes; restarting them each frame would hold them at their
  // first position.
  if (s.Visible != shownOpen_) {
    shownOpen_ = s.Visible;
    if (GameObject* p = Panel.get(); p && shownOpen_) p->SetActive(true);
    for (SlidePanel* slide : {TweenSpinShow.get(), TweenSpinShowPanel.get()}) {
      if (!slide) continue;
      if (shownOpen_) {
        // Snapping to the opposite end first makes the slide run its whole way, even when the
        // previous one was cut short.
        slide->SetClosed();
        slide->PlayOpen();
      } else {
        slide->SetOpen();
        slide->PlayClosed();
      }
    }
    // Without a panel slide the pad is switched off directly; with one it stays active, so that
    // the slide out can be seen.
    if (!shownOpen_ && !TweenSpinShowPanel)
      if (GameObject* p = Panel.get()) p->SetActive(false);
  }
  if (RectTransform* big = Pointer.get())
    big->anchoredPosition = {static_cast<float>(s.Spin.x) * BigSpinRadius, static_cast<float>(s.Spin.y) * BigSpinRadius};
  // Both markers show the eased value, so the small one glides with the big one.
  if (RectTransform* small = PointerSmall.get())
    small->anchoredPosition = {static_cast<float>(s.Spin.x) * SmallSpinRadius, static_cast<float>(s.Spin.y) * SmallSpinRadius};
}

}  // namespace twelve::pool
