// The human side of an engine game. It takes its moves from the engine's own board view; where there is
// none (the app's chess screen draws its own table and reports the player's moves to the driver), it stays
// inert and never disturbs the match.
#pragma once

#include "games/chess/engine/Board.h"
#include "games/chess/driver/Player.h"

namespace twelve::chess {

class HumanPlayer : public Player {
 public:
  enum class InputState { None = 0, PieceSelected = 1, DraggingPiece = 2 };

  explicit HumanPlayer(const Board& board) : board_(board) {}

  void NotifyTurnToMove() override {}
  void Update() override {}
  InputState State() const { return currentState_; }

 private:
  InputState currentState_ = InputState::None;
  const Board& board_;
};

}  // namespace twelve::chess
