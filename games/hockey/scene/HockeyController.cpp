/*
 * Runs the match from menu to result. Awake publishes the shared Instance and registers the
 * difficulty callbacks; PlayGame picks who drives the top paddle, shows the table and sets
 * IsPlaying, which the paddle scripts check before they move anything. ShowResult clears that flag
 * and ReplayGame sets it again, while ResetGame reloads the whole scene.
 */
#include "games/hockey/scene/HockeyController.h"

#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "games/hockey/scene/AiScript.h"
#include "games/hockey/scene/PauseHockey.h"
#include "games/hockey/scene/PlayerMovement.h"
#include "games/hockey/scene/PuckScript.h"
#include "games/hockey/scene/ResultHockey.h"
#include "games/hockey/scene/ScoreScript.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"

namespace twelve::hockey {

Ref<HockeyController> HockeyController::Instance;

float HockeyController::CameraSizeFor(int width, int height) {
  // The casts avoid integer division: 1080 by 2400 is 0.45 and gets the tall size, 1080 by 1920 is
  // 0.5625 and does not. A zero height also gets the normal size.
  return height > 0 && static_cast<float>(width) / static_cast<float>(height) < 0.5f ? kTallCameraSize : kCameraSize;
}

void HockeyController::Awake() {
  // A duplicate stops here and registers no callbacks; an instance already being destroyed may be
  // replaced.
  if (Instance && !Instance->IsDestroyPending()) return;
  Instance = this;
  if (Camera* cam = Camera::main()) cam->orthographicSize = CameraSizeFor(Screen::width(), Screen::height());
  DifficultyTargets::Set(DifficultyGame::Hockey, this,
                         {[this](int level) {
                            if (Ai) Ai->Difficult = level;
                          },
                          [this] { PlayGame(1); }});
}

void HockeyController::PlayGame(int Type) {
  TypeGame = Type;
  // The computer and the second player share one paddle body, so the unused driver is switched off
  // before the other is switched on.
  if (Type == 2) {
    if (Ai) Ai->SetEnabled(false);
    if (Player2Controller) Player2Controller->SetEnabled(true);
  } else if (Type == 1) {
    if (Player2Controller) Player2Controller->SetEnabled(false);
    if (Ai) Ai->SetEnabled(true);
  }
  if (MapUI) MapUI->SetActive(false);
  if (Game) Game->SetActive(true);
  if (CanvasWorldGame) CanvasWorldGame->SetActive(true);
  IsPlaying = true;
  ShellHooks::SendGameStart("Play_Hockey");
}

void HockeyController::FixedUpdate() {
  // Against the computer PlayerMovement polls the pointer itself.
  if (!IsPlaying || TypeGame != 2) return;
  Camera* cam = Camera::main();
  bool routed1 = false, routed2 = false;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    Vec2 world = cam ? Vec2(cam->ScreenToWorldPoint({t.position.x, t.position.y, 0})) : t.position;
    // The side is decided afresh for each touch at each step; y of exactly 0 belongs to the top.
    bool bottom = world.y < 0;
    PlayerMovement* paddle = (bottom ? Player1Controller : Player2Controller).get();
    (bottom ? routed1 : routed2) = true;
    if (paddle) paddle->ControlTouch(t, world);
  }
  // A finger lifted between two steps never shows its end here: a half with no touch left starts afresh.
  if (!routed1 && Player1Controller) Player1Controller->NoTouch();
  if (!routed2 && Player2Controller) Player2Controller->NoTouch();
}

void HockeyController::SelectDiff() {
  if (SelectDiffiCulty) SelectDiffiCulty->Show();
}

void HockeyController::ShowResult(int Result) {
  IsPlaying = false;
  if (ResultHockey) ResultHockey->OnGameOver(Result, TypeGame == 1 ? "1" : "0");
}

void HockeyController::ReplayGame(int LastResult) {
  if (ScoreScriptInstance) ScoreScriptInstance->ResetScores();
  if (PuckScriptInstance) PuckScriptInstance->CenterPuck(LastResult);
  // TypeGame is untouched, so the replay keeps the same kind of match.
  IsPlaying = true;
}

void HockeyController::ResetGame() {
  ShellHooks::LoadScene("Hockey", false);
  if (PluginController::Instance) PluginController::Instance->ShowAdsWhenRestart();
}

void HockeyController::OnButtonBackHome() { ShellHooks::GoHome(false); }

void HockeyController::OnButtonSetting() {
  if (Pause) Pause->Show();
}

}  // namespace twelve::hockey
