// The dice game's popups fade their group in and out over 0.3 s; the blocker takes touches meanwhile.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace twelve::dicemerge {

struct PopupFade {
  Ref<CanvasGroup> Group;
  Ref<GameObject> Che;
  // Shows `root` and fades it in.
  void Show(GameObject* root);
  // Fades out, then hides `root`.
  void Hide(GameObject* root);
};

}  // namespace twelve::dicemerge
