// Hand-played moves on the board tab and the PGN copy.
#include "games/chess/devtools/AnalysisBoard.h"

#include "games/chess/engine/PGNCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Clipboard.h"

namespace twelve::chess::devtools {

// Runs a game in which the mouse moves both sides. Start builds a player over the board and its
// view, Update polls that player, and a chosen move comes back through the callback to be applied,
// recorded and shown. The player keeps a reference to board_, so it must not outlive this
// component.
void AnalysisBoard::Start() {
  board_.LoadStartPosition();
  if (!boardUI) boardUI = FindObjectOfType<BoardUI>();
  if (!cam) cam = Camera::main();
  if (boardUI) boardUI->UpdatePosition(board_);
  player_ = std::make_unique<BoardHumanPlayer>(board_, boardUI, cam);
  Ref<AnalysisBoard> self(this);
  player_->onMoveChosen = [self](Move move) {
    if (self) self->OnMoveChosen(move);
  };
}

void AnalysisBoard::Update() {
  if (player_) player_->Update();
}

void AnalysisBoard::OnMoveChosen(Move move) {
  // The move is made before the view hears of it, because OnMoveMade copies the board as the
  // position its slide ends on.
  board_.MakeMove(move);
  gameMoves_.push_back(move);
  if (boardUI) boardUI->OnMoveMade(board_, move, true);
}

void AnalysisBoard::FlipBoard() {
  if (boardUI) boardUI->SetPerspective(!boardUI->whiteIsBottom);
}

std::string AnalysisBoard::CopyPGN() const {
  std::string pgn = PGNCreator::CreatePGN(gameMoves_);
  if (Clipboard::SetText(pgn)) Log::Info("PGN copied to the clipboard: " + pgn);
  return pgn;
}

}  // namespace twelve::chess::devtools
