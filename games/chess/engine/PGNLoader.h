// Reading move lists in algebraic notation back into moves, from the standard start position.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "games/chess/engine/Board.h"

namespace twelve::chess {

class PGNLoader {
 public:
  // Skips move numbers (words with "."), results and empty words; tags and comments are not recognised.
  static std::vector<Move> MovesFromPGN(const std::string& pgn, int maxPlyCount = INT_MAX);
  // Stops at the first text that matches no legal move, with two debug-log lines.
  static std::vector<Move> MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves);
  // The first legal move, in generation order, that the text describes; the invalid move when none.
  static Move MoveFromAlgebraic(const Board& board, std::string algebraicMove);
  static int GetPieceTypeFromSymbol(char symbol);
};

}  // namespace twelve::chess
