// The loading screen of the popup framework: it shows itself, then runs the caller's action a moment
// later, so that the screen is up before the work begins.
#pragma once

#include <functional>

#include "games/tilematch/scene/Popup.h"
#include "platform/core/Routine.h"

namespace twelve::tilematch {

class DialogLoad : public Popup {
 public:
  static constexpr float kActionDelay = 0.02f;  // scaled seconds

  // Shows the dialog and runs `action` kActionDelay later; hiding the dialog before then drops it.
  void Show(std::function<void()> action);
  using Popup::Show;

  // The built-in loading panel ("LOADING..." on a card), hidden, under `parent`.
  static DialogLoad* Build(GameObject* parent);

 private:
  Routine RunLater(std::function<void()> action);
};

}  // namespace twelve::tilematch
