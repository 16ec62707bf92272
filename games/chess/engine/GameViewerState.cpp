// Stepping through a game.
#include "games/chess/engine/GameViewerState.h"

#include <climits>

#include "games/chess/engine/PGNLoader.h"

namespace twelve::chess {

// Reads all moves of the text once, then steps its board forward; moveIndex_ counts the moves
// already played and also indexes the next one.
GameViewerState::GameViewerState(const std::string& pgn) : gameMoves_(PGNLoader::MovesFromPGN(pgn, INT_MAX)) {
  board_.LoadStartPosition();
}

bool GameViewerState::Next() {
  if (moveIndex_ >= static_cast<int>(gameMoves_.size())) return false;
  board_.MakeMove(gameMoves_[moveIndex_++]);
  return true;
}

}  // namespace twelve::chess
