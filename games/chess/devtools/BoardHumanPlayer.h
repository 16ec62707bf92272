// The human side on the engine's own board view: pick a piece of the side to move (press, or press and
// drag), drop it on a target; the secondary button cancels. A promotion is to a queen, or to a knight while
// left alt is held.
#pragma once

#include "games/chess/devtools/BoardUI.h"
#include "games/chess/engine/Board.h"
#include "games/chess/driver/Player.h"
#include "platform/core/Object.h"
#include "platform/gfx/Camera.h"

namespace twelve::chess::devtools {

class BoardHumanPlayer : public Player {
 public:
  enum class InputState { None = 0, PieceSelected = 1, DraggingPiece = 2 };

  BoardHumanPlayer(const Board& board, Ref<BoardUI> boardUI, Ref<Camera> cam)
      : board_(board), boardUI_(boardUI), cam_(cam) {}

  void NotifyTurnToMove() override {}
  // Reads the pointer; called once a frame by the owning tool.
  void Update() override;
  InputState State() const { return currentState_; }

 private:
  void HandlePointer(Vec2 mouseWorld);
  void HandlePieceSelection(Vec2 mouseWorld);
  void HandlePiecePlacement(Vec2 mouseWorld);
  void TryMakeMove(Coord start, Coord target);
  void CancelPieceSelection();

  const Board& board_;
  Ref<BoardUI> boardUI_;
  Ref<Camera> cam_;
  InputState currentState_ = InputState::None;
  Coord selectedPieceSquare_;
};

}  // namespace twelve::chess::devtools
