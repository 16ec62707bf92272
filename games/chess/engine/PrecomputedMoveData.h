// Per-square tables built once: edge distances, knight and king jumps, pawn attacks, ray masks, distances.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace twelve::chess {

struct PrecomputedMoveData {
  // North, south, west, east, north-west, south-east, north-east, south-west.
  static constexpr std::array<int, 8> directionOffsets = {8, -8, -1, 1, 7, -7, 9, -9};

  std::array<std::array<int, 8>, 64> numSquaresToEdge{};
  std::array<std::vector<uint8_t>, 64> knightMoves;
  std::array<std::vector<uint8_t>, 64> kingMoves;
  // Direction indices of pawn captures: white {4, 6}, black {7, 5}.
  static constexpr std::array<std::array<uint8_t, 2>, 2> pawnAttackDirections = {{{4, 6}, {7, 5}}};
  std::array<std::vector<int>, 64> pawnAttacksWhite;
  std::array<std::vector<int>, 64> pawnAttacksBlack;
  std::array<int, 127> directionLookup{};

  std::array<uint64_t, 64> kingAttackBitboards{};
  std::array<uint64_t, 64> knightAttackBitboards{};
  std::array<std::array<uint64_t, 2>, 64> pawnAttackBitboards{};

  // The squares from a square to the board edge in one direction, the square itself excluded.
  std::array<std::array<uint64_t, 8>, 64> rayMasks{};
  // Directions 0, 3, 4, 6 run towards higher square indices: their nearest square is the lowest bit.
  static constexpr std::array<bool, 8> directionIsPositive = {true, false, false, true, true, false, true, false};
  // The squares strictly between two squares on one rank, file or diagonal; 0 for squares not in line.
  std::array<std::array<uint64_t, 64>, 64> betweenSquares{};
  // The knight and king lists again as fixed arrays, for loops that must not chase a pointer per square.
  std::array<std::array<uint8_t, 8>, 64> knightJumps{};
  std::array<uint8_t, 64> numKnightJumps{};
  std::array<std::array<uint8_t, 8>, 64> kingSteps{};
  std::array<uint8_t, 64> numKingSteps{};

  std::array<uint64_t, 64> rookMoves{};
  std::array<uint64_t, 64> bishopMoves{};
  std::array<uint64_t, 64> queenMoves{};

  std::array<std::array<int, 64>, 64> orthogonalDistance{};
  std::array<std::array<int, 64>, 64> kingDistance{};
  std::array<int, 64> centreManhattanDistance{};

  int NumRookMovesToReachSquare(int startSquare, int targetSquare) const {
    return orthogonalDistance[startSquare][targetSquare];
  }
  int NumKingMovesToReachSquare(int startSquare, int targetSquare) const {
    return kingDistance[startSquare][targetSquare];
  }

  // The tables, built on first use (thread-safe).
  static const PrecomputedMoveData& Get();

 private:
  PrecomputedMoveData();
};

}  // namespace twelve::chess
