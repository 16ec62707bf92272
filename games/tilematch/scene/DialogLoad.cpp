// The loading screen (see DialogLoad.h).
#include "games/tilematch/scene/DialogLoad.h"

#include "games/common/scene/PopupFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve::tilematch {

// Opens the popup first and leaves the work to a coroutine, which runs the action after a short
// wait. Build assembles the panel in code and returns it hidden, ready for Show. An empty action
// just shows the screen.
void DialogLoad::Show(std::function<void()> action) {
  Popup::Show();
  if (action) StartCoroutine(RunLater(std::move(action)));
}

// The action is taken by value so that the coroutine owns it across the wait, after Show has
// returned.
Routine DialogLoad::RunLater(std::function<void()> action) {
  co_await WaitForSeconds{kActionDelay};
  action();
}

DialogLoad* DialogLoad::Build(GameObject* parent) {
  auto* dialog = PopupFrame::MakePopup<DialogLoad>(parent, "DialogLoad");
  GameObject* go = dialog->gameObject();
  if (Transform* backdrop = go->transform()->Find("Backdrop")) {
    dialog->BackgroundBlur = backdrop->gameObject()->GetComponent<Image>();
    if (dialog->BackgroundBlur) dialog->_blurColor = dialog->BackgroundBlur->color;
  }
  GameObject* panel = UI::MakePanel(go, {440, 160}, Style::GameAccent(9));
  panel->name = "Group";
  UI::MakeLabel(panel, "LOADING...", {}, {400, 80}, Style::HeaderSize, Style::TextOnDark, true);
  dialog->Panel = panel;
  PopupFrame::RaiseBlocker(dialog->Che.get());
  go->SetActive(false);
  return dialog;
}

}  // namespace twelve::tilematch
