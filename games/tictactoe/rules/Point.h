// A cell address on a tic-tac-toe board: x is the column (0 = left), y the row (0 = top).
#pragma once

namespace twelve::tictactoe {

struct Point {
  int x = 0;
  int y = 0;

  Point() = default;
  Point(int column, int row) : x(column), y(row) {}

  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace twelve::tictactoe
