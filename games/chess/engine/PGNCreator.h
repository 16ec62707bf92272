// Moves in standard algebraic notation and whole games as numbered move lists.
#pragma once

#include <string>
#include <vector>

#include "games/chess/engine/Board.h"

namespace twelve::chess {

class PGNCreator {
 public:
  // "1. e4 e5 2. Nf3 " (with a trailing space), always from the standard start position.
  static std::string CreatePGN(const std::vector<Move>& moves);
  // The move in algebraic notation; the board is left as it was.
  static std::string NotationFromMove(Board& board, Move move);
  // The same on a fresh board loaded from `currentFen`; empty when the FEN is refused.
  static std::string NotationFromMove(const std::string& currentFen, Move move);
  static std::string GetSymbolFromPieceType(int pieceType);
};

}  // namespace twelve::chess
