// The two-step first-time tutorial: a board with one gap at row 5, column 4, filled by the player to
// complete first a row, then a column.
#pragma once

#include <vector>

#include "games/blockpuzzle/rules/Board.h"

namespace twelve::blockpuzzle {

constexpr CellPos kTutorialCell{5, 4};
constexpr int kTutorialSprite = 2;
// Steps 0 and 1 run; 2 or more is done.
constexpr int kTutorialDone = 2;

inline bool TutorialRunning(int step) { return step < kTutorialDone; }
// A stored step below 0 counts as the first.
inline int TutorialStep(int stored) { return stored < 0 ? 0 : stored; }

// The cells step 0 (row 5 but column 4) or step 1 (column 4 but row 5) fills; none for other steps.
std::vector<CellPos> TutorialPrefill(int step);
// Fills them with the tutorial's sprite and empties the gap. Needs a 10 by 10 board.
void ApplyTutorialBoard(Board& board, int step);
// While the tutorial runs only the gap takes a piece.
inline bool TutorialAccepts(int step, CellPos anchor) { return !TutorialRunning(step) || anchor == kTutorialCell; }

}  // namespace twelve::blockpuzzle
