// The in-game options popup (see PopupGameOption.h).
#include "games/chess/scene/PopupGameOption.h"

#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"

namespace twelve::chess {

// Shows one of two option panels by game mode, and passes the home and restart buttons on to the
// controllers after closing. PVP gets its own panel and every other mode shares the second;
// without a controller a button just closes the popup.
void PopupGameOption::Show(ChessGameMode mode) {
  bool pvp = mode == ChessGameMode::PVP;
  if (pvpOption) pvpOption->SetActive(pvp);
  if (pveOption) pveOption->SetActive(!pvp);
  ChessPopup::Show();
}

void PopupGameOption::OnButtonBackToHome() {
  Hide();
  if (ChessHomeController::Instance) ChessHomeController::Instance->OnButtonBackWhilePlay();
}

void PopupGameOption::OnButtonRestart() {
  Hide();
  if (ChessGameController::Instance) ChessGameController::Instance->Restart();
}

}  // namespace twelve::chess
