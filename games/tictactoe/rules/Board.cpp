// The integer board model.
#include "games/tictactoe/rules/Board.h"

#include <algorithm>

namespace twelve::tictactoe {

// Keeps the search board as a flat matrix and lists the moves worth trying. A size below 1 becomes
// 1, and writes off the board are ignored. addStone refuses an occupied element, while
// addStoneNoGUI overwrites it.
Board::Board(int Size) : size_(std::max(Size, 1)), matrix_(static_cast<size_t>(size_) * size_, 0) {}

bool Board::addStone(int posX, int posY, bool black) {
  // posY is the first index, but removeStone takes its indices unswapped: addStone(2, 0, true) is
  // undone by removeStone(0, 2).
  if (!Contains(posY, posX) || matrix_[Index(posY, posX)] != 0) return false;
  matrix_[Index(posY, posX)] = black ? kBlack : kWhite;
  return true;
}

void Board::addStoneNoGUI(int posX, int posY, bool black) {
  if (Contains(posY, posX)) matrix_[Index(posY, posX)] = black ? kBlack : kWhite;
}

void Board::removeStone(int i, int j) {
  if (Contains(i, j)) matrix_[Index(i, j)] = 0;
}

std::vector<std::array<int, 2>> Board::generateMoves() const {
  std::vector<std::array<int, 2>> moves;
  for (int i = 0; i < size_; ++i) {
    for (int j = 0; j < size_; ++j) {
      if (matrix_[Index(i, j)] > 0) continue;
      // At reads 0 off the board, so edge elements need no special case; an empty board yields no
      // moves.
      bool touches = false;
      for (int di = -1; di <= 1 && !touches; ++di)
        for (int dj = -1; dj <= 1 && !touches; ++dj)
          if ((di != 0 || dj != 0) && At(i + di, j + dj) > 0) touches = true;
      if (touches) moves.push_back({i, j});
    }
  }
  return moves;
}

}  // namespace twelve::tictactoe
