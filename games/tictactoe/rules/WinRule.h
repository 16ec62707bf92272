// The end-of-match test after a move: a run of exactly the win length wins, a full board draws.
#pragma once

#include <optional>

#include "games/tictactoe/rules/CellGrid.h"
#include "games/tictactoe/rules/Point.h"

namespace twelve::tictactoe {

// Result of a finished match: 1 O won, 2 X won, -1 draw. For a win, start and end are the run's two end
// cells (they orient the win line and the spark); a draw leaves them at (0, 0).
struct GameEnd {
  int Result = 0;
  Point start;
  Point end;

  friend bool operator==(const GameEnd&, const GameEnd&) = default;
};

// The two ends of a run through a point: start is the end reached by the first walk.
struct RunEnds {
  Point start;
  Point end;
};

// The four scans. Each counts the unbroken run of `mark` through `point` and holds only when its length
// equals toWin exactly; longer runs do not win.
std::optional<RunEnds> IsEndHorizontal(const CellGrid& cells, Point point, int mark, int toWin);
std::optional<RunEnds> IsEndVertical(const CellGrid& cells, Point point, int mark, int toWin);
std::optional<RunEnds> IsEndMainDiagonal(const CellGrid& cells, Point point, int mark, int toWin);
std::optional<RunEnds> isEndSubDiagonal(const CellGrid& cells, Point point, int mark, int toWin);

// Runs the scans in the order horizontal, vertical, main diagonal, anti-diagonal and stops at the first
// that holds; otherwise a full board is a draw. Empty when play goes on.
std::optional<GameEnd> IsEndGame(const CellGrid& cells, Point point, int mark, int toWin);

}  // namespace twelve::tictactoe
