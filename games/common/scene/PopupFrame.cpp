// The popups' frame (see PopupFrame.h).
#include "games/common/scene/PopupFrame.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"

namespace twelve::PopupFrame {

Parts Make(GameObject* canvas, const std::string& name) {
  Parts parts;
  parts.root = UI::CreateObject(name, canvas);
  UI::RectOf(parts.root)->StretchToParent();
  parts.group = parts.root->AddComponent<CanvasGroup>();
  UI::MakeModalBackdrop(parts.root);
  parts.che = UI::CreateObject("Che", parts.root);
  UI::RectOf(parts.che)->StretchToParent();
  Image* blocker = parts.che->AddComponent<Image>();
  blocker->color = Color::Clear();
  // The image is fully clear but still has to catch touches, so it is made a raycast target
  // explicitly.
  blocker->raycastTarget = true;
  parts.che->SetActive(false);
  return parts;
}

void RaiseBlocker(GameObject* che) {
  // Later siblings lie on top. Make creates the blocker before the panel exists, so without this
  // move the panel would stay above it and keep taking touches.
  if (che) che->transform()->SetAsLastSibling();
}

}  // namespace twelve::PopupFrame
