// The 5x5 board of die values: columns x 0..4 left to right, rows y 0..4 bottom to top, read as Board[x][y].
// 0 is an empty cell, 1..6 the faces, 7 the top die; 8 exists only inside the merge step that reaches it.
#pragma once

#include <array>
#include <vector>

namespace twelve::dicemerge {

struct Cell {
  int x = -1, y = -1;
  bool operator==(const Cell&) const = default;
};
inline constexpr Cell kNoCell{-1, -1};

inline constexpr int kSize = 5;
inline constexpr int kTopDie = 7;
inline constexpr int kBlastValue = 8;
inline constexpr float kPitch = 1.2f;  // distance between cell centres, in the board's local units

// The cell a board-local point lies in: (p + 0.6) / 1.2 + 2, truncated toward zero on each axis, so a
// point up to a cell's width left of or below the board still maps to column or row 0.
Cell CellAt(float px, float py);
// The centre of a cell in the board's local units.
void CellCentre(Cell c, float& x, float& y);

class DiceBoard {
 public:
  DiceBoard() { Clear(); }
  void Clear();

  static bool Inside(Cell c) { return c.x >= 0 && c.x < kSize && c.y >= 0 && c.y < kSize; }
  // 0 outside the board.
  int At(Cell c) const { return Inside(c) ? cells_[c.x][c.y] : 0; }
  void Set(Cell c, int value) {
    if (Inside(c)) cells_[c.x][c.y] = value;
  }
  // Inside the board and empty.
  bool CheckValid(Cell c) const { return Inside(c) && At(c) == 0; }

  // (x+1, y), (x-1, y), (x, y+1), (x, y-1), leaving out those outside the board.
  static std::vector<Cell> Near(Cell c);
  std::vector<Cell> NearEmpty(Cell c) const;
  // Empty cells, x outer and y inner.
  std::vector<Cell> EmptyCells() const;

  // The first neighbour holding the same value as a non-empty cell, else kNoCell.
  Cell MagnetPartner(Cell c) const;
  // Whether any cell (x outer, y inner) has a magnet partner; the first such cell goes to `first`.
  bool AnyMagnetPair(Cell* first = nullptr) const;

  // The group of equal dice connected to `head`, head first, the rest in the breadth-first order of the
  // neighbour list. A cell of another value is dropped without being expanded and may be queued again.
  std::vector<Cell> FindGroup(Cell head) const;

  // The mean the spawner aims at: 1 on an empty board, else the sum over n + (25 - n) / 2 (integer halving).
  double Average() const;

 private:
  std::array<std::array<int, kSize>, kSize> cells_{};
};

// What the end test found: whether no move is left, and whether the hint hand at the gift button shows.
struct EndCheck {
  bool stuck = false;
  bool showHint = false;
};
// `pieceDice` is 1 for a single die, the magnet or the top die, 2 for a pair; `gifts` the gifts held.
EndCheck CheckEnd(const DiceBoard& board, int pieceDice, int gifts);

}  // namespace twelve::dicemerge
