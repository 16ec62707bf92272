// How most game popups show and hide: the group fades in and out over 0.3 s (linear), and the blocker
// ("Che") takes touches while it fades out.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace twelve {

struct PopupFade {
  Ref<CanvasGroup> Group;
  Ref<GameObject> Che;
  // Shows `root` and fades it in.
  void Show(GameObject* root);
  // Fades out, then hides `root`.
  void Hide(GameObject* root);
};

}  // namespace twelve
