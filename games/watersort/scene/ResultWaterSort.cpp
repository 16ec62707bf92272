// The water-sort result popup (see ResultWaterSort.h).
#include "games/watersort/scene/ResultWaterSort.h"

#include "games/watersort/scene/GameWaterSort.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Motions.h"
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

void ResultWaterSort::CheckGameOver(int, const std::string&) { Show(); }

void ResultWaterSort::Show() {
  if (TextResult && !ListStringDone.empty())
    TextResult->text = ListStringDone[Random::Range(0, static_cast<int>(ListStringDone.size()))];
  gameObject()->SetActive(true);
  if (Che) Che->SetActive(false);
  ChangeAlpha(0);
  Fade(0, 1, kShowDelay, false);
}

void ResultWaterSort::Hide() {
  if (Che) Che->SetActive(true);
  ChangeAlpha(1);
  Fade(1, 0, 0, true);
}

void ResultWaterSort::Fade(float from, float to, float delay, bool hiding) {
  fade_.Stop();
  Ref<ResultWaterSort> self(this);
  fade_ = Motions::Number(from, to, kFadeSeconds, [self](float v) {
            if (self) self->ChangeAlpha(v);
          })
              .After(delay)
              .Eased(EaseKind::Linear)
              .OwnedBy(gameObject())
              .WhenDone([self, hiding] {
                if (!self) return;
                if (hiding) self->DoneHide();
                else self->DoneShow();
              });
}

void ResultWaterSort::ChangeAlpha(float value) {
  if (Group) Group->alpha = value;
}

void ResultWaterSort::DoneHide() {
  if (Che) Che->SetActive(false);
  gameObject()->SetActive(false);
}

void ResultWaterSort::OnDestroy() { fade_.Stop(); }

void ResultWaterSort::OnButtonHome() {
  Hide();
  ShellHooks::GoHome(true);
}

void ResultWaterSort::OnButtonReplay() {
  Click();
  Hide();
  if (GameWaterSort::Instance) GameWaterSort::Instance->OnButtonReset();
}

void ResultWaterSort::OnButtonNext() {
  Click();
  Hide();
  if (GameWaterSort::Instance) GameWaterSort::Instance->NextLevel();
}

}  // namespace twelve::watersort
