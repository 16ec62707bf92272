// The game viewer's non-visual part: a game's moves read from move text, played one step at a time.
#pragma once

#include <string>
#include <vector>

#include "games/chess/engine/Board.h"

namespace twelve::chess {

class GameViewerState {
 public:
  // Reads the moves (up to the first illegal one) and shows the start position.
  explicit GameViewerState(const std::string& pgn);
  // Plays the next move; false at the end of the game.
  bool Next();
  const Board& GetBoard() const { return board_; }
  const std::vector<Move>& GameMoves() const { return gameMoves_; }
  int MoveIndex() const { return moveIndex_; }

 private:
  std::vector<Move> gameMoves_;
  int moveIndex_ = 0;
  Board board_;
};

}  // namespace twelve::chess
