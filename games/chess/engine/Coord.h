// A board square as file and rank indices.
#pragma once

namespace twelve::chess {

struct Coord {
  int fileIndex = 0;
  int rankIndex = 0;

  constexpr Coord() = default;
  constexpr Coord(int file, int rank) : fileIndex(file), rankIndex(rank) {}

  // a1 is dark, so a square is light when file + rank is odd.
  constexpr bool IsLightSquare() const { return (fileIndex + rankIndex) % 2 != 0; }
  // Only tells equal (0) from different (1); there is no ordering.
  constexpr int CompareTo(const Coord& other) const {
    return (fileIndex == other.fileIndex && rankIndex == other.rankIndex) ? 0 : 1;
  }
};

}  // namespace twelve::chess
