// Interactability and the disabled look of pressable widgets.
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Style.h"

namespace twelve {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && Canvas::StateAt(gameObject()).interactable;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

Graphic* Selectable::stateGraphic() const {
  return targetGraphic.get();  // empty once its object is destroyed
}

void Selectable::LateUpdate() {
  Graphic* g = stateGraphic();
  if (!g) return;
  Color t = StateTint();
  if (!IsInteractable()) t.a *= Style::DisabledAlpha;
  g->SetStateTint(t);
}

}  // namespace twelve
