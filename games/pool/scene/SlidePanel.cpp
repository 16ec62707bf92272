// The slide eases out, so a panel arrives softly.
#include "games/pool/scene/SlidePanel.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"
#include "platform/ui/RectTransform.h"

namespace twelve::pool {

// Moves a panel between its closed place (0) and open place (1), at once or over time. Both routes
// stop the object's running motions first, so an older slide cannot overwrite the new position.
// shown_ follows the drawn position and target_ the goal, so IsOpen already answers for the goal
// in mid-slide.
void SlidePanel::Place(float t) {
  Motions::StopAll(gameObject());
  shown_ = target_ = t;
  if (RectTransform* rt = UI::RectOf(gameObject())) rt->anchoredPosition = Vec2::Lerp(ClosedPosition, OpenPosition, t);
}

void SlidePanel::Play(float to) {
  Motions::StopAll(gameObject());
  target_ = to;
  // Starting at the shown value lets a slide turn back midway: closing at 0.4 runs from 0.4 to 0,
  // still over the full Duration.
  float from = shown_;
  Ref<SlidePanel> self(this);
  Motions::Number(from, to, Duration, [self](float v) {
    if (SlidePanel* p = self.get()) {
      p->shown_ = v;
      if (RectTransform* rt = UI::RectOf(p->gameObject()))
        rt->anchoredPosition = Vec2::Lerp(p->ClosedPosition, p->OpenPosition, v);
    }
  }).Eased(EaseKind::OutCubic).OwnedBy(gameObject());
}

}  // namespace twelve::pool
