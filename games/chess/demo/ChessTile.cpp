#include "games/chess/demo/ChessTile.h"

#include "games/chess/demo/ChessGame.h"

namespace twelve::chess::demo {

void ChessTile::OnMouseDrag() {
  if (ChessGame* g = game.get()) g->DragPiece(index);
}

// The release comes before a lifted finger leaves the tile it is over, so the drop target still stands.
void ChessTile::OnMouseUp() {
  if (ChessGame* g = game.get()) g->EndDrag(index);
}

void ChessTile::OnMouseEnter() {
  if (ChessGame* g = game.get()) g->SetCurrentTargetedTile(index);
}

void ChessTile::OnMouseExit() {
  // Only the tile that is the target clears it: the next tile's enter may already have come.
  if (ChessGame* g = game.get(); g && g->currentTargetTileIndex == index) g->SetCurrentTargetedTile(-1);
}

}  // namespace twelve::chess::demo
