/*
 * Runs a timed offer: Show starts the countdown, Update drains it, and Close or reaching zero
 * hands over to the game's ShowResult. Save clears IsCount before it asks for the video, so the
 * clock cannot run out meanwhile.
 */
#include "games/dicemerge/scene/PopupContinue.h"

#include <string>

#include "games/dicemerge/scene/GameKrestal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"
#include "shell/SoundController.h"

namespace twelve::dicemerge {

void PopupContinue::Show() {
  CountTime = kSeconds;
  IsCount = true;
  Fade.Show(Panel.get());
  ShowCount();
  // FlashLoop goes on for as long as Flash exists, so a second Show keeps the running routine; two
  // would pull at the same object.
  if (!flash_.IsRunning()) flash_ = StartCoroutine(FlashLoop());
}

void PopupContinue::Hide() {
  IsCount = false;
  Fade.Hide(Panel.get());
}

void PopupContinue::ShowCount() {
  if (Image* fill = ImageFill.get()) fill->fillAmount = CountTime / kSeconds;
  // The cast drops the fraction: 4.9 seconds reads 4, and the last second reads 0.
  if (Text* t = TextCount.get()) t->text = std::to_string(static_cast<int>(CountTime < 0 ? 0 : CountTime));
}

void PopupContinue::Update() {
  if (!IsCount) return;
  CountTime -= Time::deltaTime();
  if (CountTime <= 0) {
    CountTime = 0;
    IsCount = false;
    ShowCount();
    if (GameKrestal* game = GameKrestal::Instance.get()) game->ShowResult();
    Hide();
    return;
  }
  ShowCount();
}

void PopupContinue::Save() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
  IsCount = false;
  if (PluginController* p = PluginController::Instance.get()) p->XemVideo(RewardId::KrestalContinue);
}

void PopupContinue::Close() {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
  IsCount = false;
  if (GameKrestal* game = GameKrestal::Instance.get()) game->ShowResult();
  Hide();
}

Routine PopupContinue::FlashLoop() {
  while (true) {
    GameObject* flash = Flash.get();
    if (!flash) co_return;
    flash->transform()->localPosition = {-250, 0, 0};
    Motions::MoveLocal(flash->transform(), {250, 0, 0}, 1.0f).Eased(EaseKind::InOutSine);
    // The move is not awaited, so the wait includes its one second: a sweep every 3 to 3.5
    // seconds.
    co_await WaitForSeconds{1.0 + Random::Range(2.0f, 2.5f)};
  }
}

}  // namespace twelve::dicemerge
