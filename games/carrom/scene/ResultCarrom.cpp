// The popup fades its content in and out the way most game popups do.
#include "games/carrom/scene/ResultCarrom.h"

#include "games/carrom/scene/CarromTable.h"
#include "games/common/scene/PopupFade.h"
#include "games/common/scene/ResultTitle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::carrom {
namespace {

void Click() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
}

}  // namespace

// The three methods are registered under string names, so a renamed method needs its string
// checked along with it.
void ResultCarrom::DeclareOperations(OperationTable& ops) {
  ops.Add<ResultCarrom>("ChangeAlpha", &ResultCarrom::ChangeAlpha);
  ops.Add<ResultCarrom>("DoneShow", &ResultCarrom::DoneShow);
  ops.Add<ResultCarrom>("DoneHide", &ResultCarrom::DoneHide);
}

// The result number is ignored. PlayerWon alone picks the sound, so it has to be set before this
// runs, or before CheckGameOver, which forwards here.
void ResultCarrom::Show(int /*result*/, const std::string& nameWin) {
  if (SoundController* s = SoundController::Instance.get()) {
    if (PlayerWon)
      s->PlaySoundVictory();
    else
      s->PlaySoundGameOver();
  }
  ShowWinnerTitle(TextResult.get(), nameWin);
  PopupFade{Group, Che}.Show(Content.get());
}

void ResultCarrom::Hide() {
  // Full opacity comes first, so the fade out has the same starting value even when Show's fade
  // had not finished.
  ChangeAlpha(1);
  PopupFade{Group, Che}.Hide(Content.get());
}

void ResultCarrom::ChangeAlpha(float value) { PopupFade{Group, Che}.SetAlpha(value); }

void ResultCarrom::DoneHide() { PopupFade{Group, Che}.Hidden(Content.get()); }

bool ResultCarrom::IsShown() const {
  GameObject* c = Content.get();
  return c && c->activeInHierarchy();
}

void ResultCarrom::OnButtonHome() {
  Click();
  ShellHooks::GoHome(true);
}

void ResultCarrom::OnButtonNext() {
  Click();
  // The new match starts while the popup is still up. Without a table the popup still closes.
  if (CarromTable* table = CarromTable::Instance.get()) table->StartGame();
  Hide();
}

}  // namespace twelve::carrom
