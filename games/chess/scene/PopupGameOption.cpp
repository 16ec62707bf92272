// The in-game options popup (see PopupGameOption.h).
#include "games/chess/scene/PopupGameOption.h"

namespace twelve::chess {

void PopupGameOption::Show(ChessGameMode mode) {
  bool pvp = mode == ChessGameMode::PVP;
  if (pvpOption) pvpOption->SetActive(pvp);
  if (pveOption) pveOption->SetActive(!pvp);
  ChessPopup::Show();
}

}  // namespace twelve::chess
