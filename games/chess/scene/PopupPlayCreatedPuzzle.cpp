// The editor's play popup (see PopupPlayCreatedPuzzle.h).
#include "games/chess/scene/PopupPlayCreatedPuzzle.h"

#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"

namespace twelve::chess {

void PopupPlayCreatedPuzzle::Show(bool canPlay) {
  if (canPlayUI) canPlayUI->SetActive(canPlay);
  if (cantPlayUI) cantPlayUI->SetActive(!canPlay);
  ChessPopup::Show();
}

void PopupPlayCreatedPuzzle::OnButtonPlaySingle() {
  // The play buttons sit in the panel shown for a playable position only; a tap while it closes is late.
  if (!IsOpen() || !game || !home || !game->CheckValidPuzzle()) return;
  Hide();
  std::string fen = game->GetPuzzleFEN();
  // The level list, not the resume prompt: the position is the one to play.
  home->fromPuzzle = true;
  home->OnButtonPlayWithBot(fen);
}

void PopupPlayCreatedPuzzle::OnButtonPlay2P() {
  if (!IsOpen() || !game || !home || !game->CheckValidPuzzle()) return;
  Hide();
  // fromPuzzle is left alone: only the computer's path reads (and clears) it, so setting it here would
  // skip the resume prompt of the menu's next match against the computer.
  home->OnButton2P(game->GetPuzzleFEN());
}

}  // namespace twelve::chess
