// Builds the per-square move tables once.
#include "games/chess/engine/PrecomputedMoveData.h"

#include <algorithm>
#include <cstdlib>

namespace twelve::chess {

// Fills lookup tables for the 64 squares so that move generation and evaluation can read steps,
// rays and distances instead of computing them. The single instance is built on the first call to
// Get, and C++ makes that initialisation happen once even when threads race for it. Squares run
// from 0 in a corner, eight to a rank, so file is the remainder and rank the quotient of division
// by 8. Edge distances are computed first in the loop because the ray tables rely on them.
const PrecomputedMoveData& PrecomputedMoveData::Get() {
  static const PrecomputedMoveData data;
  return data;
}

PrecomputedMoveData::PrecomputedMoveData() {
  constexpr int allKnightJumps[] = {15, 17, -17, -15, 10, -6, 6, -10};

  for (int square = 0; square < 64; square++) {
    int y = square / 8;
    int x = square - y * 8;
    int north = 7 - y, south = y, west = x, east = 7 - x;
    // This order has to match directionOffsets: the straight directions at 0 to 3 and the
    // diagonals at 4 to 7.
    numSquaresToEdge[square] = {north, south, west, east, std::min(north, west), std::min(south, east),
                                std::min(north, east), std::min(south, west)};

    uint64_t knightBitboard = 0;
    for (int jump : allKnightJumps) {
      int target = square + jump;
      if (target >= 0 && target < 64) {
        int ty = target / 8, tx = target - ty * 8;
        // Rejects jumps that wrap around the board edge. From square 7, +10 lands on 17, which is
        // six files away, so the larger distance is 6 and not 2.
        if (std::max(std::abs(x - tx), std::abs(y - ty)) == 2) {
          knightMoves[square].push_back(static_cast<uint8_t>(target));
          knightBitboard |= 1ULL << target;
        }
      }
    }
    knightAttackBitboards[square] = knightBitboard;

    for (int offset : directionOffsets) {
      int target = square + offset;
      if (target >= 0 && target < 64) {
        int ty = target / 8, tx = target - ty * 8;
        // The same wrap test for one step: 7 + 1 is 8, seven files away.
        if (std::max(std::abs(x - tx), std::abs(y - ty)) == 1) {
          kingMoves[square].push_back(static_cast<uint8_t>(target));
          kingAttackBitboards[square] |= 1ULL << target;
        }
      }
    }

    // The file tests stop captures from wrapping and the rank tests keep them on the board. From
    // square 28 white attacks 35 and 37, black 19 and 21. Bitboard index 0 is white, 1 is black.
    if (x > 0) {
      if (y < 7) {
        pawnAttacksWhite[square].push_back(square + 7);
        pawnAttackBitboards[square][0] |= 1ULL << (square + 7);
      }
      if (y > 0) {
        pawnAttacksBlack[square].push_back(square - 9);
        pawnAttackBitboards[square][1] |= 1ULL << (square - 9);
      }
    }
    if (x < 7) {
      if (y < 7) {
        pawnAttacksWhite[square].push_back(square + 9);
        pawnAttackBitboards[square][0] |= 1ULL << (square + 9);
      }
      if (y > 0) {
        pawnAttacksBlack[square].push_back(square - 7);
        pawnAttackBitboards[square][1] |= 1ULL << (square - 7);
      }
    }

    for (int dir = 0; dir < 4; dir++) {
      for (int n = 0; n < numSquaresToEdge[square][dir]; n++) {
        rookMoves[square] |= 1ULL << (square + directionOffsets[dir] * (n + 1));
      }
    }
    for (int dir = 4; dir < 8; dir++) {
      for (int n = 0; n < numSquaresToEdge[square][dir]; n++) {
        bishopMoves[square] |= 1ULL << (square + directionOffsets[dir] * (n + 1));
      }
    }
    queenMoves[square] = rookMoves[square] | bishopMoves[square];

    for (int dir = 0; dir < 8; dir++) {
      for (int n = 0; n < numSquaresToEdge[square][dir]; n++) {
        rayMasks[square][dir] |= 1ULL << (square + directionOffsets[dir] * (n + 1));
      }
    }
    for (int dir = 0; dir < 8; dir++) {
      uint64_t between = 0;
      for (int n = 0; n < numSquaresToEdge[square][dir]; n++) {
        int target = square + directionOffsets[dir] * (n + 1);
        // Stored before the target's own bit is added, so both ends are left out. From square 0
        // going north, 8 gets an empty mask, 16 gets bit 8, and 24 gets bits 8 and 16.
        betweenSquares[square][target] = between;
        between |= 1ULL << target;
      }
    }
    // Copies the lists into fixed rows with a count; entries past the count aren't set here, so
    // readers must stop at it.
    numKnightJumps[square] = static_cast<uint8_t>(knightMoves[square].size());
    for (size_t i = 0; i < knightMoves[square].size(); i++) knightJumps[square][i] = knightMoves[square][i];
    numKingSteps[square] = static_cast<uint8_t>(kingMoves[square].size());
    for (size_t i = 0; i < kingMoves[square].size(); i++) kingSteps[square][i] = kingMoves[square][i];
  }

  for (int i = 0; i < 127; i++) {
    int offset = i - 63;
    int absOffset = std::abs(offset);
    int absDir = 1;
    // The index is the square difference plus 63. Larger steps are tested first because 63 divides
    // by both 9 and 7, and 56 by both 8 and 7. So 18 gives 9 and -16 gives -8, while 0 gives 0
    // through the sign.
    if (absOffset % 9 == 0) {
      absDir = 9;
    } else if (absOffset % 8 == 0) {
      absDir = 8;
    } else if (absOffset % 7 == 0) {
      absDir = 7;
    }
    directionLookup[i] = absDir * (offset > 0 ? 1 : offset < 0 ? -1 : 0);
  }

  for (int a = 0; a < 64; a++) {
    int fa = a & 7, ra = a >> 3;
    for (int b = 0; b < 64; b++) {
      int fd = std::abs(fa - (b & 7)), rd = std::abs(ra - (b >> 3));
      // From square 0 to 18 both differences are 2, so the orthogonal distance is 4 and the king
      // distance 2.
      orthogonalDistance[a][b] = fd + rd;
      kingDistance[a][b] = std::max(fd, rd);
    }
    // Each term is 0 on the two middle files or ranks and 3 at the edge, so a corner scores 6.
    centreManhattanDistance[a] = std::max(3 - fa, fa - 4) + std::max(3 - ra, ra - 4);
  }
}

}  // namespace twelve::chess
