// Reading the game and playing it move by move on the board view.
#include "games/chess/devtools/GameViewer.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace twelve::chess::devtools {

void GameViewer::Start() {
  viewer_.emplace(pgn);
  if (!boardUI) boardUI = FindObjectOfType<BoardUI>();
  if (boardUI) boardUI->UpdatePosition(viewer_->GetBoard());
}

void GameViewer::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) Next();
}

bool GameViewer::Next() {
  if (!viewer_ || !viewer_->Next()) return false;
  if (boardUI) {
    boardUI->lastMadeMove = viewer_->GameMoves()[static_cast<size_t>(viewer_->MoveIndex() - 1)];
    boardUI->UpdatePosition(viewer_->GetBoard());
    boardUI->ResetSquareColours(true);
  }
  return true;
}

}  // namespace twelve::chess::devtools
