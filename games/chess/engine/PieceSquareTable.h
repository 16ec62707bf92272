// Positional bonuses per piece type, written from white's side with the eighth rank first.
#pragma once

#include <array>

namespace twelve::chess {

struct PieceSquareTable {
  static const std::array<int, 64> pawns;
  static const std::array<int, 64> knights;
  static const std::array<int, 64> bishops;
  static const std::array<int, 64> rooks;
  static const std::array<int, 64> queens;
  static const std::array<int, 64> kingMiddle;

  // White reads its table upside down (the table starts at a8); black reads it as written.
  static int Read(const std::array<int, 64>& table, int square, bool isWhite) {
    if (isWhite) {
      int file = square & 7;
      int rank = square >> 3;
      square = file + 8 * (7 - rank);
    }
    return table[square];
  }
};

}  // namespace twelve::chess
