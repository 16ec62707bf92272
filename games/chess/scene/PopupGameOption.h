// The in-game options: back to the chess menu, restart, and the FEN and PGN copies, on a panel for two
// players or on the one for the other modes.
#pragma once

#include "games/chess/rules/ChessMatch.h"
#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class PopupGameOption : public ChessPopup {
 public:
  Ref<GameObject> pvpOption, pveOption;
  void Show(ChessGameMode mode);
  // Home: closes, then back to the chess menu (a running match against the computer is kept for
  // resuming). Restart: closes, then the same match again.
  void OnButtonBackToHome();
  void OnButtonRestart();
};

}  // namespace twelve::chess
