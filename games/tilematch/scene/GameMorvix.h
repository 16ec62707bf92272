// The root of the tile-match scene: the shared dialogs, the free-booster dialog the rewarded video
// pays into, the record written when the app pauses, resumes, quits or leaves the scene, and the
// back and settings buttons.
#pragma once

#include <string>

#include "games/common/scene/BaseController.h"
#include "platform/core/Math.h"

namespace twelve::tilematch {

class DialogFreeGift;
class DialogManager;

class GameMorvix : public BaseController {
 public:
  static constexpr float SCREEN_GRAPHIC_WIDTH = 1080;
  static constexpr float SCREEN_GRAPHIC_HEIGHT = 1920;
  static Ref<tilematch::DialogManager> DialogManager;

  Ref<DialogFreeGift> FreeGift;

  // The scene's root, found again once the cached one is gone.
  static GameMorvix* Instance();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnButtonSetting();
  void OnButtonBack();

  static bool WidePhone();
  static bool IsIpad();
  static Vec2 TrulySizeScreen();
  static std::string LinkGame();
  // The in-app review: the shell's one-time review prompt while it has not run yet ("RateApp" 0); the
  // game's store page once it has, or when no prompt service could run it.
  static void GameReview();

 private:
  static Ref<GameMorvix> _gameController;
};

}  // namespace twelve::tilematch
