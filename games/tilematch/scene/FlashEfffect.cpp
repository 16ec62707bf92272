// The shine sweep (see FlashEfffect.h).
#include "games/tilematch/scene/FlashEfffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace twelve::tilematch {

// Keeps a shine sweeping without end: each finished move calls Sweep again, which puts the shine
// back at the start and launches the next pass.
void FlashEfffect::Start() { Sweep(); }

void FlashEfffect::OnDestroy() { sweep_.Stop(); }

void FlashEfffect::Sweep() {
  if (!Image || !Flash) return;
  const float width = UI::RectOf(Image.get())->rect().width;
  Transform* shine = Flash->transform();
  // The width is read on each pass; at 300 the shine runs from x 320 to -300.
  shine->localPosition.x = width + 20;
  Ref<FlashEfffect> self(this);
  sweep_ = Motions::MoveLocal(shine, TweenAxis::X, -width, time)
               .After(timeDelay)
               .Eased(EaseKind::Linear)
               .WhenDone([self] {
                 if (self) self->Sweep();
               });
}

}  // namespace twelve::tilematch
