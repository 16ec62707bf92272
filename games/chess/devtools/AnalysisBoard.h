// The board tab's game: both sides are moved by hand on the board view, and the moves so far can be copied
// to the clipboard as PGN move text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/chess/devtools/BoardHumanPlayer.h"
#include "games/chess/devtools/BoardUI.h"
#include "platform/core/Object.h"

namespace twelve::chess::devtools {

class AnalysisBoard : public Component {
 public:
  Ref<BoardUI> boardUI;
  Ref<Camera> cam;

  void Start() override;
  void Update() override;

  void OnMoveChosen(Move move);
  void FlipBoard();
  // The moves as PGN move text, to the system clipboard (headless: to the log). Returns the text.
  std::string CopyPGN() const;

  const Board& GetBoard() const { return board_; }
  const std::vector<Move>& GameMoves() const { return gameMoves_; }

 private:
  Board board_;
  std::vector<Move> gameMoves_;
  std::unique_ptr<BoardHumanPlayer> player_;
};

}  // namespace twelve::chess::devtools
