// The square board of cells: which cells exist, which are filled, and the colour (sprite id) each filled
// cell shows. Rows and columns count from 0; row 0 is the top row.
#pragma once

#include <string>
#include <vector>

namespace twelve::blockpuzzle {

// The sprite id of an empty cell.
constexpr int kEmptySprite = -1;
// The scene lists its cells row by row with this fixed stride, so a board has at most 10 columns.
constexpr int kListStride = 10;
constexpr int kBoardSide = 10;

struct CellPos {
  int row = 0;
  int column = 0;
  bool operator==(const CellPos&) const = default;
};

// Where a cell of the scene's cell list sits: row x 10 + column, whatever the board's width.
constexpr int ListIndex(int row, int column) { return row * kListStride + column; }

class Board {
 public:
  // Rows at least 1; columns 1 to 10 (the stride of the cell list).
  explicit Board(int rows = kBoardSide, int columns = kBoardSide);

  // A board from text rows: '.' empty, a digit the sprite id of a filled cell, '#' sprite 0. Rows may be
  // shorter than the widest: the missing cells are empty.
  static Board FromRows(const std::vector<std::string>& rows);
  std::vector<std::string> ToRows() const;  // '.' empty, '#' filled

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Exists(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
  bool Exists(CellPos p) const { return Exists(p.row, p.column); }
  // Outside the board a cell is neither filled nor empty: it does not exist.
  bool IsFilled(int row, int column) const { return Exists(row, column) && sprites_[Index(row, column)] != kEmptySprite; }
  bool IsEmpty(int row, int column) const { return Exists(row, column) && sprites_[Index(row, column)] == kEmptySprite; }
  bool IsFilled(CellPos p) const { return IsFilled(p.row, p.column); }
  bool IsEmpty(CellPos p) const { return IsEmpty(p.row, p.column); }
  // The sprite id of a filled cell; kEmptySprite for an empty one or outside.
  int SpriteAt(int row, int column) const { return Exists(row, column) ? sprites_[Index(row, column)] : kEmptySprite; }

  // Fill with a sprite id (a negative id empties); nothing outside the board.
  void Fill(int row, int column, int spriteId);
  void Fill(CellPos p, int spriteId) { Fill(p.row, p.column, spriteId); }
  void Empty(int row, int column) { Fill(row, column, kEmptySprite); }
  void Empty(CellPos p) { Empty(p.row, p.column); }
  void Clear();
  int FilledCount() const;

  bool operator==(const Board&) const = default;

 private:
  int Index(int row, int column) const { return row * columns_ + column; }
  int rows_;
  int columns_;
  std::vector<int> sprites_;
};

}  // namespace twelve::blockpuzzle
