// The water-sort result popup (see ResultWaterSort.h).
#include "games/watersort/scene/ResultWaterSort.h"

#include "games/common/scene/PopupFade.h"
#include "games/watersort/scene/GameWaterSort.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::watersort {

namespace {

void Click() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
}

}  // namespace

// Both arguments are ignored: whatever result is passed, the popup shows the same way.
void ResultWaterSort::CheckGameOver(int, const std::string&) { Show(); }

void ResultWaterSort::Show() {
  // An empty list has no valid index to draw, so the label then keeps the text it had.
  if (TextResult && !ListStringDone.empty())
    TextResult->text = ListStringDone[Random::Range(0, static_cast<int>(ListStringDone.size()))];
  PopupFade{Group, Che}.Show(gameObject(), kShowDelay);
}

void ResultWaterSort::Hide() {
  // Full alpha is set before the hide starts, so a button pressed during the fade-in does not
  // start it from a half-faded popup.
  ChangeAlpha(1);
  PopupFade{Group, Che}.Hide(gameObject());
}

void ResultWaterSort::ChangeAlpha(float value) { PopupFade{Group, Che}.SetAlpha(value); }

void ResultWaterSort::DoneHide() { PopupFade{Group, Che}.Hidden(gameObject()); }

void ResultWaterSort::OnButtonHome() {
  Hide();
  ShellHooks::GoHome(true);
}

void ResultWaterSort::OnButtonReplay() {
  Click();
  // The popup starts closing before the controller rebuilds the board; the Instance test covers a
  // controller that is not there.
  Hide();
  if (GameWaterSort::Instance) GameWaterSort::Instance->OnButtonReset();
}

void ResultWaterSort::OnButtonNext() {
  Click();
  Hide();
  if (GameWaterSort::Instance) GameWaterSort::Instance->NextLevel();
}

}  // namespace twelve::watersort
