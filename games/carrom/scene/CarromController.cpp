// The chooser writes the computer's level straight into it and starts the match when it closes with OK.
#include "games/carrom/scene/CarromController.h"

#include "games/carrom/scene/CarromTable.h"
#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "shell/ShellHooks.h"

namespace twelve::carrom {

Ref<CarromController> CarromController::instance;

void CarromController::Awake() {
  if (!instance) instance = this;
  DifficultyTargets::Set(DifficultyGame::Carrom, this,
                         {[this](int level) {
                            if (CarromTable* t = Table.get()) t->Bot().botLevel = level;
                          },
                          [this] { StartGamePvE(); }});
}

void CarromController::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// The screen never dims while the menu's component is enabled; the system's own setting comes back after.
void CarromController::OnEnable() { Screen::SetKeepAwake(true); }
void CarromController::OnDisable() { Screen::SetKeepAwake(false); }

void CarromController::Update() {
  // The phone's back key does what the back buttons do.
  if (Input::GetKeyDown(KeyCode::Escape)) OnButtonBack();
}

void CarromController::StartMatch(int poolMode) {
  if (GameObject* g = Game.get()) g->SetActive(true);
  if (GameObject* ui = GameUI.get()) ui->SetActive(true);
  if (GameObject* m = Map.get()) m->SetActive(false);
  CarromTable* table = Table.get();
  if (!table) return;
  table->Board().PoolMode = static_cast<EPoolMode>(poolMode);
  table->StartGame();
}

void CarromController::OnButtonPvP() { StartMatch(static_cast<int>(EPoolMode::Single2)); }

void CarromController::OnButtonPvE() {
  if (PopupSelectDiffiCulty* p = PopupDiffi.get()) p->Show();
}

void CarromController::StartGamePvE() { StartMatch(static_cast<int>(EPoolMode::Single1)); }

void CarromController::OnButtonBack() {
  GameObject* game = Game.get();
  if (!game || !game->activeInHierarchy()) {
    ShellHooks::GoHome(false);
    return;
  }
  game->SetActive(false);
  if (GameObject* ui = GameUI.get()) ui->SetActive(false);
  if (GameObject* m = Map.get()) m->SetActive(true);
}

void CarromController::OnButtonSetting() {
  ShellHooks::ShowSetting();
}

}  // namespace twelve::carrom
