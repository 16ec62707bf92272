/*
 * Shows the end of a game: CheckGameOver parses the best score, fades the panel in and lets a
 * one-second animation write the score text. The buttons then go home or reset the game in place.
 */
#include "games/dicemerge/scene/ResultKrestal.h"

#include <charconv>

#include "games/dicemerge/scene/GameKrestal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::dicemerge {

Ref<ResultKrestal> ResultKrestal::Instance;

void ResultKrestal::Awake() { Instance = this; }

void ResultKrestal::OnDestroy() {
  // Only the current holder clears the field, so a popup destroyed late does not wipe out its
  // successor.
  if (Instance.get() == this) Instance = nullptr;
}

void ResultKrestal::CheckGameOver(int score, const std::string& best) {
  int bestValue = 0;
  auto [end, ec] = std::from_chars(best.data(), best.data() + best.size(), bestValue);
  // The whole string must parse: an empty one, "12a" or a number too large for int falls back to
  // this game's score.
  if (ec != std::errc() || end != best.data() + best.size()) {
    Log::Warning("Dice merge result: the best score \"" + best + "\" is not a number; showing the score");
    bestValue = score;
  }
  Fade.Show(Panel.get());
  if (Text* t = TextScore.get()) {
    // The callbacks run after this method has returned, so they hold a Ref and check it each time
    // in case the text is gone.
    Ref<Text> text(t);
    t->transform()->localScale = {1.1f, 1.1f, 1};
    Motions::Number(0, static_cast<float>(score), 1.0f, [text](float v) {
      if (Text* x = text.get()) x->text = std::to_string(static_cast<int>(v));
    }).OwnedBy(t->gameObject()).WhenDone([text] {
      if (Text* x = text.get()) x->transform()->localScale = {1, 1, 1};
    });
  }
  if (Text* t = TextBest.get()) t->text = std::to_string(bestValue);
}

void ResultKrestal::OnButtonHome() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
  ShellHooks::GoHome(true);
}

void ResultKrestal::OnButtonContinue() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
  if (GameKrestal* game = GameKrestal::Instance.get()) game->ResetGame(false);
  Fade.Hide(Panel.get());
}

}  // namespace twelve::dicemerge
