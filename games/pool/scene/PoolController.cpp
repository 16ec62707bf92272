// The mode buttons clear the scores and the last winner, so a new series starts with the first player.
#include "games/pool/scene/PoolController.h"

#include "games/pool/rules/CGlobal.h"
#include "games/pool/rules/PoolGameController.h"
#include "games/pool/scene/PoolTable.h"
#include "platform/core/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Screen.h"
#include "shell/ShellHooks.h"

namespace twelve::pool {

void PoolController::Start() {
  if (PoolGameController::ShouldStartTutorial(Prefs::GetInt("TutorialPool", 0))) {
    CGlobal::PoolMode = EPoolMode::Tutorial;
    ShowGame();
  }
}

// The screen never dims while the menu is up; the system's own setting comes back when it goes.
void PoolController::OnEnable() { Screen::SetKeepAwake(true); }
void PoolController::OnDisable() { Screen::SetKeepAwake(false); }

void PoolController::StartMode(bool againstComputer) {
  PoolGameController::SelectMode(againstComputer);
  ShowGame();
}

void PoolController::ShowGame() {
  if (GameObject* g = Game.get()) g->SetActive(true);
  if (GameObject* ui = GameUI.get()) ui->SetActive(true);
  if (GameObject* m = Map.get()) m->SetActive(false);
}

void PoolController::OnButtonBack() {
  ShellHooks::GoHome(false);
}

void PoolController::OnButtonSetting() {
  ShellHooks::ShowSetting();
}

}  // namespace twelve::pool
