/*
 * Shows the final and best score in a popup that fades in and out, with buttons for home and
 * replay. CheckGameOver turns the best score from text into a number and passes both to Show,
 * which activates the object and starts the fade. Hide fades the other way, and DoneHide switches
 * the object off at the end.
 */
#include "games/blockpuzzle/scene/ResultBlockPuzzle.h"

#include "games/blockpuzzle/rules/CellName.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/AlphaFade.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::blockpuzzle {

namespace {

void Click() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
}

}  // namespace

// These names must match the strings that Show and Hide pass to FadeAlpha, so renaming a method
// means changing both places.
void ResultBlockPuzzle::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &ResultBlockPuzzle::ChangeAlpha);
  ops.Add("DoneShow", &ResultBlockPuzzle::DoneShow);
  ops.Add("DoneHide", &ResultBlockPuzzle::DoneHide);
}

void ResultBlockPuzzle::CheckGameOver(int i, const std::string& i1) {
  // A negative best counts as unreadable too. A score of 42 with the text "abc" shows 42 in both
  // fields.
  int best = TryParseInt(i1, -1);
  if (best < 0) {
    Log::Warning("Block puzzle result: best score \"" + i1 + "\" is not a number; the score stands in");
    best = i;
  }
  Show(i, best);
}

void ResultBlockPuzzle::Show(int Score, int BestScore) {
  if (TextScore) TextScore->text = std::to_string(Score);
  if (TextBestScore) TextBestScore->text = std::to_string(BestScore);
  gameObject()->SetActive(true);
  if (Che) Che->SetActive(false);
  // Starts transparent, so the popup does not flash at full strength before the fade begins.
  ChangeAlpha(0);
  FadeAlpha(fade_, gameObject(), gameObject(), 0, 1, kFadeSeconds, "DoneShow");
}

void ResultBlockPuzzle::Hide() {
  if (Che) Che->SetActive(true);
  ChangeAlpha(1);
  FadeAlpha(fade_, gameObject(), gameObject(), 1, 0, kFadeSeconds, "DoneHide");
}

void ResultBlockPuzzle::ChangeAlpha(float alpha) {
  if (Group) Group->alpha = alpha;
}

void ResultBlockPuzzle::DoneHide() {
  if (Che) Che->SetActive(false);
  gameObject()->SetActive(false);
}

void ResultBlockPuzzle::OnButtonHome() {
  Click();
  ShellHooks::GoHome(true);
}

void ResultBlockPuzzle::OnButtonReplay() {
  Click();
  Hide();
  // The game resets at once, under the popup that is still fading out.
  if (GameBlockPuzzle* game = GameBlockPuzzle::instance.get()) game->OnButtonReset();
}

}  // namespace twelve::blockpuzzle
