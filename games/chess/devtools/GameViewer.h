// Steps through a game on the engine board: each press of the space key plays its next move.
#pragma once

#include <optional>
#include <string>

#include "games/chess/devtools/BoardUI.h"
#include "games/chess/engine/GameViewerState.h"
#include "platform/core/Object.h"

namespace twelve::chess::devtools {

class GameViewer : public Component {
 public:
  // Move text; tags, comments and anything after the first illegal move are not read.
  std::string pgn;
  Ref<BoardUI> boardUI;

  void Start() override;
  void Update() override;
  // Plays the next move; false at the end of the game.
  bool Next();

  const chess::GameViewerState* Viewer() const { return viewer_ ? &*viewer_ : nullptr; }

 private:
  std::optional<chess::GameViewerState> viewer_;
};

}  // namespace twelve::chess::devtools
