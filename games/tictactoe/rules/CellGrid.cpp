// Cell owners of a tic-tac-toe board.
#include "games/tictactoe/rules/CellGrid.h"

#include <algorithm>

#include "games/tictactoe/rules/BoardConfig.h"

namespace twelve::tictactoe {

// Holds the owner of each cell in one flat vector, row by row, and answers questions about it. A
// side below 1 becomes 1, and writes off the board are dropped. Tie only tells that the board is
// full; it does not look for a winning line.
CellGrid::CellGrid(int side) : side_(std::max(side, 1)), owners_(static_cast<size_t>(side_) * side_, 0) {}

void CellGrid::SetOwner(Point p, int owner) {
  if (Contains(p)) owners_[Index(p)] = owner;
}

char CellGrid::StateLetter(Point p) const {
  const int owner = Owner(p);
  if (owner == MARK_O) return 'o';
  if (owner == MARK_X) return 'x';
  // A cell off the board (owner -1) also ends here, so callers that must tell the edge from an
  // empty cell check Contains first.
  return '0';
}

bool CellGrid::Tie() const {
  return std::none_of(owners_.begin(), owners_.end(), [](int o) { return o == 0; });
}

std::vector<Point> CellGrid::EmptyCells() const {
  std::vector<Point> cells;
  for (int row = 0; row < side_; ++row)
    for (int column = 0; column < side_; ++column)
      if (IsEmpty({column, row})) cells.emplace_back(column, row);
  return cells;
}

int CellGrid::StoneCount() const {
  return static_cast<int>(std::count_if(owners_.begin(), owners_.end(), [](int o) { return o > 0; }));
}

}  // namespace twelve::tictactoe
