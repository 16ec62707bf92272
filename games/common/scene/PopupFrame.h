// The frame every popup of the games is built in: a full-screen object with its fading canvas group,
// the 70 % backdrop and the blocker ("Che") that takes touches while the popup fades out. The popup's
// panel goes under the returned object; call RaiseBlocker once it is there.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace twelve::PopupFrame {

struct Parts {
  GameObject* root = nullptr;
  CanvasGroup* group = nullptr;
  GameObject* che = nullptr;
};
Parts Make(GameObject* canvas, const std::string& name);

// A popup component of type P (with `Group` and `Che` fields) in a new frame.
template <class P>
P* MakePopup(GameObject* canvas, const std::string& name) {
  Parts parts = Make(canvas, name);
  auto* popup = parts.root->AddComponent<P>();
  popup->Group = parts.group;
  popup->Che = parts.che;
  return popup;
}

// Puts the blocker above the panel added after it.
void RaiseBlocker(GameObject* che);

}  // namespace twelve::PopupFrame
