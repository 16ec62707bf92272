// Bitboards hold bit n for square n.
#pragma once

#include <cstdint>

namespace twelve::chess {

struct BitBoardUtility {
  static constexpr bool ContainsSquare(uint64_t bitboard, int square) { return ((bitboard >> (square & 63)) & 1) != 0; }
};

}  // namespace twelve::chess
