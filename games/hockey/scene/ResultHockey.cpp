/*
 * Turns the end of a match into the popup's sound, words, art and buttons, then fades it in.
 * CheckGameOver reads the mode from text and passes it to Show, which stores the result that
 * Replay and Next later hand to the controller. Fading is left to a PopupFade built afresh from
 * Group and Che on each call, so no fade object is kept here.
 */
#include "games/hockey/scene/ResultHockey.h"

#include <charconv>

#include "games/common/scene/PopupFade.h"
#include "games/hockey/scene/HockeyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::hockey {

namespace {
void Click() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
}
}  // namespace

// Makes these methods reachable by name, so a rename has to keep the strings that callers use.
void ResultHockey::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &ResultHockey::ChangeAlpha);
  ops.Add("DoneShow", &ResultHockey::DoneShow);
  ops.Add("DoneHide", &ResultHockey::DoneHide);
}

// Any result but 1 counts as the other side's win: 2 reads "YOU LOSE" when isCom is 1 and "PLAYER
// 2 WIN" otherwise.
std::string ResultHockey::ResultText(int result, int isCom) {
  if (isCom == 1) return result == 1 ? "YOU WIN" : "YOU LOSE";
  return result == 1 ? "PLAYER 1 WIN" : "PLAYER 2 WIN";
}

void ResultHockey::CheckGameOver(int i1, const std::string& i2) {
  int isCom = 0;
  const auto [end, error] = std::from_chars(i2.data(), i2.data() + i2.size(), isCom);
  // Requiring the whole text to be used refuses "1x", from which from_chars has already stored 1;
  // that is why isCom is set back to 0.
  if (error != std::errc() || end != i2.data() + i2.size()) {
    Log::Warning("Hockey result: mode text \"" + i2 + "\" is not a number; shown as two players");
    isCom = 0;
  }
  Show(i1, isCom);
}

void ResultHockey::Show(int result, int isCom) {
  Result = result;
  // Between two players somebody on the screen has won, so IsVictory holds for either result and
  // the win sound and colour are used.
  const bool victory = IsVictory(result, isCom);
  if (SoundController* s = SoundController::Instance.get()) {
    if (victory) s->PlaySoundVictory();
    else s->PlaySoundGameOver();
  }
  if (TextResult) {
    TextResult->text = ResultText(result, isCom);
    TextResult->color = victory ? kWinColour : Color::White();
  }
  SetBoard(result);
  SetButton(result);
  PopupFade{Group, Che}.Show(gameObject());
}

void ResultHockey::SetBoard(int result) {
  if (BoardWin) BoardWin->SetActive(result == 1);
  if (BoardLose) BoardLose->SetActive(result != 1);
}

void ResultHockey::SetButton(int result) {
  if (ButtonNext) ButtonNext->SetActive(result == 1);
  if (ButtonReplay) ButtonReplay->SetActive(result != 1);
}

void ResultHockey::Hide() {
  // Full opacity is set first, so the fade out starts from there even if the fade in had not
  // finished.
  ChangeAlpha(1);
  PopupFade{Group, Che}.Hide(gameObject());
}

void ResultHockey::ChangeAlpha(float value) { PopupFade{Group, Che}.SetAlpha(value); }

void ResultHockey::DoneHide() { PopupFade{Group, Che}.Hidden(gameObject()); }

void ResultHockey::OnButtonHome() {
  if (PluginController::Instance && PluginController::Instance->AdsBackHome == 1)
    PluginController::Instance->ShowAdsBreak();
  Click();
  ShellHooks::LoadScene("Hockey", false);
}

void ResultHockey::OnButtonReplay() {
  Click();
  if (HockeyController* game = HockeyController::Instance.get()) game->ReplayGame(Result);
  Hide();
}

// A match has no next level: Next plays a new match in the same mode, as Replay does after a win.
void ResultHockey::OnButtonNext() {
  Click();
  if (HockeyController* game = HockeyController::Instance.get()) game->ReplayGame(Result);
  Hide();
}

}  // namespace twelve::hockey
