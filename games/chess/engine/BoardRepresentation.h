// Square numbering (file + 8 x rank, a1 = 0, h8 = 63) and square names such as "e4".
#pragma once

#include <string>

#include "games/chess/engine/Coord.h"

namespace twelve::chess {

// Converts between a square number, a file and rank pair, and a name, without holding any state.
// Indices count from 0 and are not checked, so callers pass files and ranks from 0 to 7. The name
// functions chain: a square number is split into a Coord, then spelt as a file letter and a rank
// digit, so 28 becomes file 4, rank 3 and "e4".
struct BoardRepresentation {
  static constexpr const char* fileNames = "abcdefgh";
  static constexpr const char* rankNames = "12345678";

  static constexpr int a1 = 0, b1 = 1, c1 = 2, d1 = 3, e1 = 4, f1 = 5, g1 = 6, h1 = 7;
  static constexpr int a8 = 56, b8 = 57, c8 = 58, d8 = 59, e8 = 60, f8 = 61, g8 = 62, h8 = 63;

  static constexpr int RankIndex(int square) { return square >> 3; }
  static constexpr int FileIndex(int square) { return square & 0b000111; }
  static constexpr int IndexFromCoord(int fileIndex, int rankIndex) { return rankIndex * 8 + fileIndex; }
  static constexpr int IndexFromCoord(Coord c) { return IndexFromCoord(c.fileIndex, c.rankIndex); }
  static constexpr Coord CoordFromIndex(int square) { return Coord(FileIndex(square), RankIndex(square)); }
  // The colour alternates with each step: a1 sums to 0 and is dark, h1 sums to 7 and is light.
  static constexpr bool LightSquare(int fileIndex, int rankIndex) { return (fileIndex + rankIndex) % 2 != 0; }

  static std::string SquareNameFromCoordinate(int fileIndex, int rankIndex) {
    std::string name(1, fileNames[fileIndex]);
    name += std::to_string(rankIndex + 1);
    return name;
  }
  static std::string SquareNameFromCoordinate(Coord c) { return SquareNameFromCoordinate(c.fileIndex, c.rankIndex); }
  static std::string SquareNameFromIndex(int square) { return SquareNameFromCoordinate(CoordFromIndex(square)); }
};

}  // namespace twelve::chess
