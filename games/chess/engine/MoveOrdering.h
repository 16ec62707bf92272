// Sorts generated moves so that the table move and good captures are searched first; ties keep their order.
#pragma once

#include <array>

#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/TranspositionTable.h"

namespace twelve::chess {

class MoveOrdering {
 public:
  static constexpr int maxMoveCount = MoveList::capacity;
  static constexpr int squareControlledByOpponentPawnPenalty = 350;
  static constexpr int capturedPieceValueMultiplier = 10;

  MoveOrdering(const MoveGenerator& moveGenerator, const TranspositionTable& transpositionTable)
      : moveGenerator_(moveGenerator), transpositionTable_(transpositionTable) {}

  // Reads the generator's last pawn-attack map: call it right after generating this position's moves.
  void OrderMoves(const Board& board, MoveList& moves, bool useTT);
  static int GetPieceValue(int pieceType);

  const std::array<int, maxMoveCount>& Scores() const { return moveScores_; }

 private:
  std::array<int, maxMoveCount> moveScores_{};
  const MoveGenerator& moveGenerator_;
  const TranspositionTable& transpositionTable_;
};

}  // namespace twelve::chess
