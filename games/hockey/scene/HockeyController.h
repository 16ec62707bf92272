// The air-hockey match: the camera, starting a match against the computer or between two players,
// routing touches to the two halves in a two-player match, the result, replay and the scene's buttons.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class PopupSelectDiffiCulty;
}

namespace twelve::hockey {

class AiScript;
class PauseHockey;
class PlayerMovement;
class PuckScript;
class ResultHockey;
class ScoreScript;

class HockeyController : public Component {
 public:
  static constexpr float kTallCameraSize = 7.8f;  // width / height below 0.5
  static constexpr float kCameraSize = 6.8f;

  int TypeGame = 0;  // 1 against the computer, 2 two players
  Ref<PlayerMovement> Player1Controller;
  Ref<PlayerMovement> Player2Controller;
  Ref<AiScript> Ai;
  Ref<GameObject> MapUI;
  Ref<GameObject> CanvasWorldGame;
  Ref<GameObject> Game;
  Ref<PauseHockey> Pause;
  Ref<PopupSelectDiffiCulty> SelectDiffiCulty;
  bool IsPlaying = false;
  Ref<hockey::ResultHockey> ResultHockey;
  static Ref<HockeyController> Instance;
  Ref<ScoreScript> ScoreScriptInstance;
  Ref<PuckScript> PuckScriptInstance;

  // The camera size for a screen of this shape.
  static float CameraSizeFor(int width, int height);

  void PlayGame(int Type);
  void SelectDiff();
  void ShowResult(int Result);
  void ReplayGame(int LastResult);
  void ResetGame();
  void OnButtonBackHome();
  void OnButtonSetting();

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace twelve::hockey
