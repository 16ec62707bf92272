// How most game popups show and hide: the group fades in and out over 0.3 s (linear), and the blocker
// ("Che") takes touches while it fades out.
#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace twelve {

struct PopupFade {
  static constexpr float kSeconds = 0.3f;
  Ref<CanvasGroup> Group;
  Ref<GameObject> Che;
  // Shows `root` (transparent at once) and fades it in, after `delay` seconds.
  void Show(GameObject* root, float delay = 0);
  // Fades out, then hides `root` and calls `done` (a popup that acts once it is gone).
  void Hide(GameObject* root, std::function<void()> done = {});
  // One step of either fade.
  void SetAlpha(float value) const;
  // Where a fade-out ends, at once: the blocker down and `root` hidden.
  void Hidden(GameObject* root) const;
};

}  // namespace twelve
