// The pattern-scoring opponent for win lengths 3 and 4: it scores each empty cell next to a mark by the
// segment strings through it and picks at random among the best. It plays X.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tictactoe/rules/CellGrid.h"
#include "games/tictactoe/rules/Point.h"

namespace twelve::tictactoe {

// A scored candidate; here point.x is the row and point.y the column.
struct BoxValue {
  Point point;
  int value = 0;
};

class Computer {
 public:
  // difficulty is the effective difficulty (easy at 0 or below, medium 1, hard from 2).
  Computer(const CellGrid& cells, int toWin, int difficulty);
  Computer(CellGrid&&, int, int) = delete;  // it keeps the grid it is given: a temporary would dangle

  // The move in view coordinates (x column, y row), uniformly among the best-scored candidates; empty
  // only when no empty cell touches a mark (an empty or full board).
  std::optional<Point> FindingAway(common::RandomSource& random);

  // The best-scored candidates in row-major scan order.
  std::vector<BoxValue> GetAvailbleBoxs() const;
  // True when none of the cell's neighbours holds a mark.
  bool CatTia(int row, int column) const;

  int FindHorizontal(int row, int column) const;
  int FindVertical(int row, int column) const;
  int FindMainDiagonal(int row, int column) const;
  int FindSubDiagonal(int row, int column) const;

  // The table score of a segment string, 0 unless its length is the win length.
  int CountScore(const std::string& code) const;

  // The last chosen box (row, column).
  Point maxPoint;

 private:
  // Sum of the segment strings' scores along one direction; (dRow, dColumn) is the forward step.
  int Direction(int row, int column, int dRow, int dColumn) const;

  const CellGrid* cells_;
  int toWin_;
  int difficulty_;
};

}  // namespace twelve::tictactoe
