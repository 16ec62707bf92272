// The resume prompt (see PopupLoadCachedGame.h).
#include "games/chess/scene/PopupLoadCachedGame.h"

#include "games/chess/scene/ChessHomeController.h"

namespace twelve::chess {

// Passes the player's answer to the home controller, to resume or start anew; without a controller
// either button still closes the prompt.
void PopupLoadCachedGame::OnButtonYes() {
  if (ChessHomeController::Instance) ChessHomeController::Instance->LoadCachedGame();
  Hide();
}

void PopupLoadCachedGame::OnButtonNo() {
  if (ChessHomeController::Instance) ChessHomeController::Instance->NewGame();
  Hide();
}

}  // namespace twelve::chess
