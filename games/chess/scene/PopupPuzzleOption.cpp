// The editor's option popup (see PopupPuzzleOption.h).
#include "games/chess/scene/PopupPuzzleOption.h"

#include "games/chess/scene/ChessGameController.h"

namespace twelve::chess {

// Edits the side to move and the four castling rights of the game's editor position. Show copies
// them from the game through SetInfo; each button flips one field and calls Apply, which redraws
// the switches and writes all five values back, so a change takes effect without a confirming
// step.
void PopupPuzzleOption::Show() {
  if (game) {
    const auto& r = game->editRights;
    // The order is white king side, white queen side, black king side, black queen side, and Apply
    // must write it back the same way.
    SetInfo(game->editBlackToMove, r[0], r[1], r[2], r[3]);
  }
  ChessPopup::Show();
}

void PopupPuzzleOption::SetInfo(bool black, bool whiteKS, bool whiteQS, bool blackKS, bool blackQS) {
  isBlack = black;
  wKS = whiteKS;
  wQS = whiteQS;
  bKS = blackKS;
  bQS = blackQS;
  Apply();
}

void PopupPuzzleOption::SetMoveFirst() {
  // Entry 0 is shown when Black moves first, entry 1 when White does.
  if (moveFirst[0]) moveFirst[0]->SetActive(isBlack);
  if (moveFirst[1]) moveFirst[1]->SetActive(!isBlack);
}

void PopupPuzzleOption::Apply() {
  SetMoveFirst();
  ShowSwitch(wcKS, wKS);
  ShowSwitch(wcQS, wQS);
  ShowSwitch(bcKS, bKS);
  ShowSwitch(bcQS, bQS);
  if (game) {
    game->editBlackToMove = isBlack;
    game->editRights = {wKS, wQS, bKS, bQS};
  }
}

void PopupPuzzleOption::OnButtonMove1st() {
  isBlack = !isBlack;
  Apply();
}
void PopupPuzzleOption::OnButtonWKS() {
  wKS = !wKS;
  Apply();
}
void PopupPuzzleOption::OnButtonWQS() {
  wQS = !wQS;
  Apply();
}
void PopupPuzzleOption::OnButtonBKS() {
  bKS = !bKS;
  Apply();
}
void PopupPuzzleOption::OnButtonBQS() {
  bQS = !bQS;
  Apply();
}

}  // namespace twelve::chess
