// A yes/no question over the ludo screens: a message and the two answers' actions. Nothing in the match
// asks one yet; the dialog is ready for whatever needs the player's consent.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace twelve {
class Text;
}

namespace twelve::ludo {

class QuestionDialog : public Component {
 public:
  Ref<Text> textMsg;
  std::function<void()> onYesCallback, onNoCallback;

  // Sets the message and the answers' actions, and shows the dialog.
  void ShowDialog(const std::string& msg, std::function<void()> yesCallback, std::function<void()> noCallback);
  // Each runs its action when one is set, then hides the dialog.
  void Yes();
  void No();
};

}  // namespace twelve::ludo
