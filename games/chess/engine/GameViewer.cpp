// Stepping through a game.
#include "games/chess/engine/GameViewer.h"

#include <climits>

#include "games/chess/engine/PGNLoader.h"

namespace twelve::chess {

// Parses the whole move text up front, then plays one stored move per Next call on its own board
// until the list runs out.
GameViewer::GameViewer(const std::string& pgn) : gameMoves_(PGNLoader::MovesFromPGN(pgn, INT_MAX)) {
  board_.LoadStartPosition();
}

bool GameViewer::Next() {
  if (moveIndex_ >= static_cast<int>(gameMoves_.size())) return false;
  board_.MakeMove(gameMoves_[moveIndex_++]);
  return true;
}

}  // namespace twelve::chess
