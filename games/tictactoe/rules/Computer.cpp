// Pattern-scoring opponent.
#include "games/tictactoe/rules/Computer.h"

#include "games/tictactoe/rules/PatternTable.h"

namespace twelve::tictactoe {

// Chooses a move by scoring each empty cell that touches a mark, then drawing at random among
// those tied for the best total. A total adds up four directions, each scoring strings of toWin_
// cells in which 'C' stands for the candidate. The grid is held by pointer, so it must outlive
// this object, and its current marks are read on each call. Scoring works in (row, column), while
// the grid takes (column, row).
Computer::Computer(const CellGrid& cells, int toWin, int difficulty)
    : cells_(&cells), toWin_(toWin), difficulty_(difficulty) {}

std::optional<Point> Computer::FindingAway(common::RandomSource& random) {
  const std::vector<BoxValue> boxes = GetAvailbleBoxs();
  if (boxes.empty()) return std::nullopt;
  maxPoint = boxes[random.Below(static_cast<int>(boxes.size()))].point;
  // Swaps back to view coordinates: the box (0, 2), row 0 and column 2, becomes x 2, y 0.
  return Point(maxPoint.y, maxPoint.x);
}

std::vector<BoxValue> Computer::GetAvailbleBoxs() const {
  std::vector<BoxValue> all;
  // Must lie below any real total: if each one were under -1000, no box would match and the list
  // would come out empty.
  int best = -1000;
  const int n = cells_->Side();
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      if (!cells_->IsEmpty({column, row}) || CatTia(row, column)) continue;
      const int score = FindHorizontal(row, column) + FindVertical(row, column) + FindMainDiagonal(row, column) +
                        FindSubDiagonal(row, column);
      all.push_back({Point(row, column), score});
      if (score > best) best = score;
    }
  }
  std::vector<BoxValue> boxes;
  for (const BoxValue& box : all)
    if (box.value == best) boxes.push_back(box);
  return boxes;
}

bool Computer::CatTia(int row, int column) const {
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const Point p(column + dc, row + dr);
      if ((dr != 0 || dc != 0) && cells_->Contains(p) && !cells_->IsEmpty(p)) return false;
    }
  return true;
}

int Computer::FindHorizontal(int row, int column) const { return Direction(row, column, 0, 1); }
int Computer::FindVertical(int row, int column) const { return Direction(row, column, 1, 0); }
int Computer::FindMainDiagonal(int row, int column) const { return Direction(row, column, 1, 1); }
int Computer::FindSubDiagonal(int row, int column) const { return Direction(row, column, -1, 1); }

int Computer::CountScore(const std::string& code) const {
  if (static_cast<int>(code.size()) != toWin_) return 0;
  return PatternTable::Get().Score(code, difficulty_);
}

int Computer::Direction(int row, int column, int dRow, int dColumn) const {
  const int reach = toWin_ - 1;
  // Both lists are read outward from the candidate, nearest cell first, and stop at the board edge.
  auto read = [&](int sign) {
    std::string states;
    for (int k = 1; k <= reach; ++k) {
      const Point p(column + sign * k * dColumn, row + sign * k * dRow);
      // StateLetter gives '0' off the board too, so without this stop the edge would pass for
      // empty cells.
      if (!cells_->Contains(p)) break;
      states += cells_->StateLetter(p);
    }
    return states;
  };
  const std::string f = read(+1);
  const std::string b = read(-1);
  const int nf = static_cast<int>(f.size());
  const int nb = static_cast<int>(b.size());
  int score = 0;
  // An end segment needs all toWin_ - 1 cells: in the top left corner of a 3x3 board, the
  // horizontal pass has two cells forward and none back, so only this string is scored.
  if (nf == reach) score += CountScore("C" + f);
  if (nb == reach) score += CountScore(b + "C");
  // With length 4 the candidate can also stand inside the segment: f "xo0" and b "x00" add "oxCx"
  // and "xCx0".
  if (toWin_ == 4) {
    if (nf >= 2 && nb >= 1) score += CountScore(std::string{f[1], f[0], 'C', b[0]});
    if (nf >= 1 && nb >= 2) score += CountScore(std::string{f[0], 'C', b[0], b[1]});
  }
  if (toWin_ == 3 && nf >= 1 && nb >= 1) score += CountScore(std::string{f[0], 'C', b[0]});
  return score;
}

}  // namespace twelve::tictactoe
