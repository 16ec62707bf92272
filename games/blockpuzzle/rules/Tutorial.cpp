/*
 * Lists a tutorial step's row or column without its gap, and paints that list onto the board.
 */
#include "games/blockpuzzle/rules/Tutorial.h"

namespace twelve::blockpuzzle {

std::vector<CellPos> TutorialPrefill(int step) {
  std::vector<CellPos> cells;
  for (int k = 0; k < kBoardSide; ++k) {
    // Step 0 yields columns 0 to 3 and 5 to 9 of row 5.
    if (step == 0 && k != kTutorialCell.column) cells.push_back({kTutorialCell.row, k});
    if (step == 1 && k != kTutorialCell.row) cells.push_back({k, kTutorialCell.column});
  }
  return cells;
}

void ApplyTutorialBoard(Board& board, int step) {
  for (CellPos p : TutorialPrefill(step)) board.Fill(p, kTutorialSprite);
  if (TutorialRunning(step)) board.Empty(kTutorialCell);
}

}  // namespace twelve::blockpuzzle
