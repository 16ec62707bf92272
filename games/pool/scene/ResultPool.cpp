// The popup fades its content in and out the way most game popups do.
#include "games/pool/scene/ResultPool.h"

#include "games/common/scene/PopupFade.h"
#include "games/common/scene/ResultTitle.h"
#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Style.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::pool {
namespace {

// Drives the end-of-game popup. Showing it picks a sound from the result, writes the winner's name
// and starts the fade in. Each fade step builds a new PopupFade on the same Group and Che, so the
// popup keeps no fade progress of its own. Both buttons click first, then either go home or start
// the table again and hide the popup.
void Click() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
}

}  // namespace

void ResultPool::DeclareOperations(OperationTable& ops) {
  ops.Add<ResultPool>("ChangeAlpha", &ResultPool::ChangeAlpha);
  ops.Add<ResultPool>("DoneShow", &ResultPool::DoneShow);
  ops.Add<ResultPool>("DoneHide", &ResultPool::DoneHide);
}

void ResultPool::Show(int result, const std::string& nameWin) {
  if (SoundController* s = SoundController::Instance.get()) {
    // Only 1 gets the victory sound; 0, 2 or -1 all get the game-over one.
    if (result == 1)
      s->PlaySoundVictory();
    else
      s->PlaySoundGameOver();
  }
  ShowWinnerTitle(TextResult.get(), nameWin);
  PopupFade{Group, Che}.Show(Content.get());
}

void ResultPool::Hide() {
  // Full alpha is set before the fade out begins, even if the fade in was still under way.
  ChangeAlpha(1);
  PopupFade{Group, Che}.Hide(Content.get());
}

void ResultPool::ChangeAlpha(float value) { PopupFade{Group, Che}.SetAlpha(value); }

void ResultPool::DoneHide() { PopupFade{Group, Che}.Hidden(Content.get()); }

void ResultPool::OnButtonHome() {
  Click();
  ShellHooks::GoHome(true);
}

void ResultPool::OnButtonNext() {
  Click();
  if (PoolTable* table = PoolTable::Instance.get()) table->StartGame();
  Hide();
}

}  // namespace twelve::pool
