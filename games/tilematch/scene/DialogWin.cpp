// The sliding popup (see DialogWin.h).
#include "games/tilematch/scene/DialogWin.h"

#include "platform/tween/Motions.h"

namespace twelve::tilematch {

// Stops the panel's running motions before moving it to kStartY, so reopening it mid-slide
// restarts the slide instead of leaving two motions competing.
void DialogWin::TweenGroup(float delayTime) {
  if (!Panel) return;
  Motions::StopAll(Panel.get());
  Transform* t = Panel->transform();
  t->localScale = {1, 1, 1};
  Vec3 at = t->localPosition;
  at.y = kStartY;
  t->localPosition = at;
  Motions::MoveLocal(t, TweenAxis::Y, 0, kSlideTime).After(delayTime).Eased(EaseKind::OutQuad).RealTime();
}

}  // namespace twelve::tilematch
