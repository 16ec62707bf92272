#include "platform/app/TweenBindings.h"

#include "platform/core/GameObject.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/tween/TweenTargets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace twelve {

namespace {
// A colour channel over any component type with a public `color`, through a handle that reads empty once
// the component is gone.
template <class T>
TweenChannel<Color> ColorChannel(GameObject* g) {
  Ref<T> r = g->GetComponent<T>();
  if (!r) return {};
  return {[r] { return r ? r->color : Color(); }, [r](Color c) {
            if (r) r->color = c;
          }};
}
}  // namespace

void InstallTweenBindings() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A popup fades through its canvas group when it has one.
  TweenTargets::RegisterAlphaAccessor([](GameObject* g) -> TweenChannel<float> {
    Ref<CanvasGroup> group = g->GetComponent<CanvasGroup>();
    if (!group) return {};
    return {[group] { return group ? group->alpha : 0.0f; }, [group](float a) {
              if (group) group->alpha = a;
            }};
  });
  TweenTargets::RegisterColorAccessor(ColorChannel<Graphic>);
  TweenTargets::RegisterColorAccessor(ColorChannel<SpriteRenderer>);
  TweenTargets::RegisterColorAccessor(ColorChannel<TextRenderer>);
}

}  // namespace twelve
