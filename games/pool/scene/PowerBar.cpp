// Pull distances are canvas units, the units the bar is drawn in, so the knob stays under the finger on
// any screen shape.
#include "games/pool/scene/PowerBar.h"

#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace twelve::pool {

// Pointer handlers convert screen y to canvas units and hand it to the match flow; LateUpdate then
// mirrors the table's Force state onto the drawn objects, so no pull state is kept here.
double PowerBar::ReferenceY(float sceneY) {
  float scale = Canvas::ReferenceScale();
  // At scale 2, y 300 becomes 150; a scale of zero or less leaves y unconverted, avoiding division
  // by zero.
  return scale > 0 ? sceneY / scale : sceneY;
}

void PowerBar::OnPointerDown(PointerEventData& e) {
  if (!Table) return;
  // Without the threshold, even a tiny pull is reported as a drag.
  e.useDragThreshold = false;
  Table->Game().PowerPointerDown(ReferenceY(e.position.y));
}

void PowerBar::OnDrag(PointerEventData& e) {
  if (Table) Table->Game().PowerDrag(ReferenceY(e.position.y));
}

void PowerBar::OnPointerUp(PointerEventData& e) {
  if (Table) Table->Game().PowerPointerUp(ReferenceY(e.position.y), Time::deltaTime());
}

void PowerBar::LateUpdate() {
  if (!Table) return;
  const ForceController& f = Table->Pool().Force;
  if (GameObject* c = Content.get(); c && c->activeSelf() != f.Visible) c->SetActive(f.Visible);
  if (RectTransform* knob = ObjectPower.get()) knob->anchoredPosition.y = static_cast<float>(f.KnobY);
  // Highlight 1 lights only BarList[1]; a value outside 0 to 2 turns all three off.
  for (int i = 0; i < 3; ++i)
    if (GameObject* g = BarList[i].get(); g && g->activeSelf() != (f.Highlight == i)) g->SetActive(f.Highlight == i);
  if (GameObject* t = Tutorial.get(); t && t->activeSelf() != f.TutorialForm) t->SetActive(f.TutorialForm);
  // Play is the inverse of TutorialForm, so equal values mean it must flip.
  if (GameObject* p = Play.get(); p && p->activeSelf() == f.TutorialForm) p->SetActive(!f.TutorialForm);
}

}  // namespace twelve::pool
