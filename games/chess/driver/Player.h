// A side of an engine game: it is told when to move and reports its choice through onMoveChosen.
#pragma once

#include <functional>

#include "games/chess/engine/Move.h"

namespace twelve::chess {

class Player {
 public:
  virtual ~Player() = default;
  std::function<void(Move)> onMoveChosen;

  // The player's frame step, on the main thread.
  virtual void Update() = 0;
  virtual void NotifyTurnToMove() = 0;

 protected:
  void ChoseMove(Move move) {
    if (onMoveChosen) onMoveChosen(move);
  }
};

}  // namespace twelve::chess
