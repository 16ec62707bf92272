// The scene root (see GameMorvix.h).
#include "games/tilematch/scene/GameMorvix.h"

#include "games/tilematch/scene/DialogFreeGift.h"
#include "games/tilematch/scene/DialogManager.h"
#include "games/tilematch/scene/Preference.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Screen.h"
#include "services/RewardReceivers.h"
#include "shell/ShellHooks.h"
#include "shell/ShellServices.h"
#include "shell/SoundController.h"

namespace twelve::tilematch {

// Links the tile scene to the shell and to saved progress. Awake finds the dialog manager and
// registers the free-gift reward, the lifecycle hooks write Preference, and the buttons play a
// click before handing over to the shell. The manager and the cached root are static, so callers
// need no reference to this object.
Ref<tilematch::DialogManager> GameMorvix::DialogManager;
Ref<GameMorvix> GameMorvix::_gameController;

GameMorvix* GameMorvix::Instance() {
  if (!_gameController) _gameController = FindObjectOfType<GameMorvix>(true);
  return _gameController.get();
}

void GameMorvix::Awake() {
  Time::SetTargetFrameRate(60);
  // The tile scene silences the debug log for the rest of the run.
  Log::SetEnabled(false);
  DialogManager = gameObject()->GetComponentInChildren<tilematch::DialogManager>(true);
  RewardReceivers::Set(RewardId::MorvixFreeGift, this, [this] {
    // Looked up when the reward arrives: BuildMorvixScene sets FreeGift as its last step, well
    // after adding this component.
    if (FreeGift) FreeGift->ReceiveReward();
  });
}

// Leaving the scene keeps what was won in it, even if the app is killed later outside it.
void GameMorvix::OnDestroy() { Preference::Instance().SaveData(); }
void GameMorvix::OnApplicationPause(bool) { Preference::Instance().SaveData(); }
void GameMorvix::OnApplicationQuit() { Preference::Instance().SaveData(); }

void GameMorvix::OnButtonSetting() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundTileClick();
  ShellHooks::ShowSetting();
}

void GameMorvix::OnButtonBack() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundTileClick();
  ShellHooks::GoHome(false);
}

bool GameMorvix::WidePhone() { return static_cast<float>(Screen::width()) / Screen::height() > 0.56f; }
bool GameMorvix::IsIpad() { return static_cast<float>(Screen::width()) / Screen::height() > 0.7f; }

Vec2 GameMorvix::TrulySizeScreen() {
  const float aspect = static_cast<float>(Screen::width()) / Screen::height();
  // The design height is kept on wide screens and the design width on narrow ones: 1536 by 2048
  // gives 1440 by 1920, while 1080 by 2400 stays 1080 by 2400.
  if (WidePhone()) return {SCREEN_GRAPHIC_HEIGHT * aspect, SCREEN_GRAPHIC_HEIGHT};
  return {SCREEN_GRAPHIC_WIDTH, SCREEN_GRAPHIC_WIDTH / aspect};
}

std::string GameMorvix::LinkGame() {
  const ServiceSettings& s = ServiceSettings::Get();
  return s.storeHost + "/store/apps/details?id=" + s.storeAppId;
}

void GameMorvix::GameReview() {
  if (Prefs::GetInt("RateApp", 0) == 0) {
    ShellServices::Get().ShowRate();
    if (Prefs::GetInt("RateApp", 0) == 1) return;  // the prompt ran and marked itself
  }
  ShellServices::Get().OpenUrl(LinkGame());
}

}  // namespace twelve::tilematch
