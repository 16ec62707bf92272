// The lose popup (see Lose.h).
#include "games/tilematch/scene/Lose.h"

#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/Popup.h"
#include "platform/ui/Image.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::tilematch {

// Shows and hides the lose popup and turns its buttons into calls on the play controller, the
// video service or the shell. Awake publishes the instance and registers the revive reward, so a
// watched video comes back through ReceiveReward, apart from the button that asked for it.
Ref<Lose> Lose::Instance;

void ShowResultPopup(GameObject* popup, GameObject* panel, Image* backdrop, Color blurColor) {
  popup->transform()->SetAsLastSibling();
  popup->SetActive(true);
  OpenPanel(panel, backdrop, blurColor, 0, EaseKind::OutExpo, Popup::_timeOpen);
}

void Lose::Awake() {
  if (BackgroundBlur) _blurColor = BackgroundBlur->color;
  Instance = this;
  RewardReceivers::Set(RewardId::MorvixRevive, this, [this] { ReceiveReward(); });
}

void Lose::CheckGameOver(int, const std::string&) { Show(); }

void Lose::Show() { ShowResultPopup(gameObject(), Panel.get(), BackgroundBlur.get(), _blurColor); }

void Lose::Hide() { gameObject()->SetActive(false); }

void Lose::OnButtonReplay() {
  Hide();
  if (playController) playController->StartGame();
}

void Lose::OnButtonRevive() {
  if (PluginController::Instance) PluginController::Instance->XemVideo(RewardId::MorvixRevive);
}

void Lose::OnButtonHome() {
  ShellHooks::GoHome(true);
}

void Lose::ReceiveReward() {
  Hide();
  // The video ends some time after the tap, so the status is checked again; if the game is no
  // longer over, the popup just closes.
  if (playController && playController->MGameStatus() == GameStatus::GAMEOVER) playController->Revive();
}

}  // namespace twelve::tilematch
