// The popup fades its group in and out over 0.3 s through value tweens with named callbacks.
#include "games/carrom/scene/ResultCarrom.h"

#include <algorithm>
#include <cctype>

#include "games/carrom/scene/CarromTable.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::carrom {
namespace {

void Click() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
}

void Fade(GameObject* go, float from, float to, const char* done) {
  TableTween::Run(go, TableTween::Kind::Value,
                  TweenOptions().Set("from", from).Set("to", to).Set("duration", 0.3).Set("ease", "linear")
                      .Set("updateOp", "ChangeAlpha").Set("completeOp", done));
}

}  // namespace

void ResultCarrom::DeclareOperations(OperationTable& ops) {
  ops.Add<ResultCarrom>("ChangeAlpha", &ResultCarrom::ChangeAlpha);
  ops.Add<ResultCarrom>("DoneShow", &ResultCarrom::DoneShow);
  ops.Add<ResultCarrom>("DoneHide", &ResultCarrom::DoneHide);
}

void ResultCarrom::Show(int /*result*/, const std::string& nameWin) {
  if (SoundController* s = SoundController::Instance.get()) {
    if (PlayerWon)
      s->PlaySoundVictory();
    else
      s->PlaySoundGameOver();
  }
  if (Text* t = TextResult.get()) {
    std::string upper = nameWin;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    t->text = upper + " WIN";
    t->color = Color{1, 0.92156863f, 0.015686275f, 1};
  }
  if (GameObject* c = Content.get()) c->SetActive(true);
  ChangeAlpha(0);
  Fade(gameObject(), 0, 1, "DoneShow");
}

void ResultCarrom::Hide() {
  if (GameObject* che = Che.get()) che->SetActive(true);
  ChangeAlpha(1);
  Fade(gameObject(), 1, 0, "DoneHide");
}

void ResultCarrom::ChangeAlpha(float value) {
  if (CanvasGroup* g = Group.get()) g->alpha = value;
}

void ResultCarrom::DoneHide() {
  if (GameObject* che = Che.get()) che->SetActive(false);
  if (GameObject* c = Content.get()) c->SetActive(false);
}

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
  if (CarromTable* table = CarromTable::Instance.get()) table->StartGame();
  Hide();
}

}  // namespace twelve::carrom
