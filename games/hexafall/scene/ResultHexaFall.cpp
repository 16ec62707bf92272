/*
 * Shows a finished level's outcome and sends the player on. Show picks the sound, headline, board
 * and button from one result code, then PopupFade handles the appearance; the buttons either go
 * home or restart play through the HexaFallGame singleton and hide the popup.
 */
#include "games/hexafall/scene/ResultHexaFall.h"

#include "games/common/scene/PopupFade.h"
#include "games/common/scene/ResultTitle.h"
#include "games/hexafall/scene/HexaFallGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::hexafall {

namespace {
void Click() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
}
}  // namespace

void ResultHexaFall::SetBoard(int result) {
  // Only 1 means a win; any other code shows the losing board, so the two are never up together.
  if (GameObject* g = BoardWin.get()) g->SetActive(result == 1);
  if (GameObject* g = BoardLose.get()) g->SetActive(result != 1);
}

void ResultHexaFall::SetButton(int result) {
  if (GameObject* g = ButtonNext.get()) g->SetActive(result == 1);
  if (GameObject* g = ButtonReplay.get()) g->SetActive(result != 1);
}

void ResultHexaFall::ChangeAlpha(float value) { PopupFade{Group, Che}.SetAlpha(value); }

void ResultHexaFall::Show(int result) {
  if (SoundController* s = SoundController::Instance.get()) {
    if (result == 1)
      s->PlaySoundVictory();
    else
      s->PlaySoundGameOver();
  }
  if (Text* t = TextResult.get()) {
    t->text = result == 1 ? "YOU WIN" : "YOU LOSE";
    t->color = result == 1 ? kResultWinColour : Color::White();
  }
  SetBoard(result);
  SetButton(result);
  PopupFade{Group, Che}.Show(gameObject());
}

void ResultHexaFall::Hide() {
  // Full opacity first, so the hide starts from the same state even if the popup was still fading
  // in.
  ChangeAlpha(1);
  PopupFade{Group, Che}.Hide(gameObject());
}

void ResultHexaFall::DoneHide() { PopupFade{Group, Che}.Hidden(gameObject()); }

void ResultHexaFall::OnButtonHome() {
  Click();
  ShellHooks::GoHome(true);
}

void ResultHexaFall::OnButtonReplay() {
  Click();
  // Next arrives here as well, so which level comes up rests with PlayGame, not with the button.
  if (HexaFallGame* game = HexaFallGame::Instance.get()) game->PlayGame();
  Hide();
}

}  // namespace twelve::hexafall
