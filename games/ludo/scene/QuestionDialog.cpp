// The ludo yes/no question (see QuestionDialog.h).
#include "games/ludo/scene/QuestionDialog.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace twelve::ludo {

void QuestionDialog::ShowDialog(const std::string& msg, std::function<void()> yesCallback,
                                std::function<void()> noCallback) {
  if (textMsg) textMsg->text = msg;
  onYesCallback = std::move(yesCallback);
  onNoCallback = std::move(noCallback);
  gameObject()->SetActive(true);
}

void QuestionDialog::Yes() {
  // Hidden first: the action may show the dialog again with a new question.
  gameObject()->SetActive(false);
  if (auto action = onYesCallback) action();
}

void QuestionDialog::No() {
  gameObject()->SetActive(false);
  if (auto action = onNoCallback) action();
}

}  // namespace twelve::ludo
