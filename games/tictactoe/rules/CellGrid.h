// The owners of a board's cells as the view shows them (0 empty, 1 O, 2 X), indexed by column and row.
#pragma once

#include <vector>

#include "games/tictactoe/rules/Point.h"

namespace twelve::tictactoe {

class CellGrid {
 public:
  explicit CellGrid(int side = 3);

  int Side() const { return side_; }
  bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < side_ && p.y < side_; }
  // Owner of a cell; a cell off the board reads as nobody's so that scans stop at the edge.
  int Owner(Point p) const { return Contains(p) ? owners_[Index(p)] : -1; }
  void SetOwner(Point p, int owner);
  bool IsEmpty(Point p) const { return Owner(p) == 0; }

  // The cell's state letter: '0' empty, 'o' O, 'x' X.
  char StateLetter(Point p) const;

  // True when no cell is empty.
  bool Tie() const;
  // Every empty cell, row by row.
  std::vector<Point> EmptyCells() const;
  int StoneCount() const;

 private:
  int Index(Point p) const { return p.y * side_ + p.x; }

  int side_;
  std::vector<int> owners_;
};

}  // namespace twelve::tictactoe
