// The integer board model the minimax opponent searches: 0 empty, 1 X ("white"), 2 O ("black").
#pragma once

#include <array>
#include <vector>

namespace twelve::tictactoe {

class Board {
 public:
  static constexpr int kWhite = 1;  // X
  static constexpr int kBlack = 2;  // O

  explicit Board(int Size = 3);

  int Size() const { return size_; }
  bool Contains(int i, int j) const { return i >= 0 && j >= 0 && i < size_ && j < size_; }
  // The element [i, j]; the view cell in column c and row r is the element [c, r]. Off the board reads 0.
  int At(int i, int j) const { return Contains(i, j) ? matrix_[Index(i, j)] : 0; }

  // Writes the element [posY, posX] (note the swap) when it is empty: 2 for black, else 1.
  bool addStone(int posX, int posY, bool black);
  // The same without the emptiness test.
  void addStoneNoGUI(int posX, int posY, bool black);
  // Empties the element [i, j] (a move taken back).
  void removeStone(int i, int j);

  // Every non-positive element with a positive neighbour, as {i, j}, i in the outer loop.
  std::vector<std::array<int, 2>> generateMoves() const;

  // The matrix row by row of the first index: element [i, j] is at i * Size() + j.
  const std::vector<int>& getBoardMatrix() const { return matrix_; }

 private:
  int Index(int i, int j) const { return i * size_ + j; }

  int size_;
  std::vector<int> matrix_;
};

}  // namespace twelve::tictactoe
