/*
 * Keeps the cells in one row-major vector of sprite ids. Building from text and setting cells both
 * pass through Fill, which holds the bounds check, while ToRows writes only filled or empty and so
 * loses the colours.
 */
#include "games/blockpuzzle/rules/Board.h"

#include <algorithm>

namespace twelve::blockpuzzle {

// The vector's size uses the clamped members, which the class must declare before it: asking for 0
// by 12 gives 1 by 10, ten cells.
Board::Board(int rows, int columns)
    : rows_(std::max(1, rows)), columns_(std::clamp(columns, 1, kListStride)),
      sprites_(static_cast<size_t>(rows_ * columns_), kEmptySprite) {}

Board Board::FromRows(const std::vector<std::string>& rows) {
  size_t width = 1;
  for (const std::string& r : rows) width = std::max(width, r.size());
  // Text wider than the column limit loses its extra columns, since Fill ignores cells outside the
  // board.
  Board b(static_cast<int>(std::max<size_t>(rows.size(), 1)), static_cast<int>(width));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      char ch = rows[r][c];
      if (ch >= '0' && ch <= '9') b.Fill(r, c, ch - '0');
      else if (ch == '#') b.Fill(r, c, 0);
    }
  return b;
}

std::vector<std::string> Board::ToRows() const {
  std::vector<std::string> out;
  for (int r = 0; r < rows_; ++r) {
    std::string line;
    for (int c = 0; c < columns_; ++c) line += IsFilled(r, c) ? '#' : '.';
    out.push_back(line);
  }
  return out;
}

void Board::Fill(int row, int column, int spriteId) {
  if (!Exists(row, column)) return;
  sprites_[Index(row, column)] = spriteId < 0 ? kEmptySprite : spriteId;
}

void Board::Clear() { std::fill(sprites_.begin(), sprites_.end(), kEmptySprite); }

int Board::FilledCount() const {
  return static_cast<int>(std::count_if(sprites_.begin(), sprites_.end(), [](int s) { return s != kEmptySprite; }));
}

}  // namespace twelve::blockpuzzle
