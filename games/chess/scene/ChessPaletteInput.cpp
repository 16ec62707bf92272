// The editor's palette touches (see ChessPaletteInput.h).
#include "games/chess/scene/ChessPaletteInput.h"

#include "games/chess/scene/ChessGameController.h"

namespace twelve::chess {

// Forwards the touches on one palette tile to the controller: the press passes this tile's index,
// the drag its pointer position, and the release whatever tile TileAt finds there. Without a
// controller they are ignored.
void ChessPaletteInput::OnPointerDown(PointerEventData&) {
  if (controller) controller->OnPalettePress(index);
}
void ChessPaletteInput::OnPointerUp(PointerEventData& e) {
  if (controller) controller->OnBoardRelease(controller->TileAt(e.position));
}
void ChessPaletteInput::OnBeginDrag(PointerEventData& e) {
  if (controller) controller->OnBoardDrag(e.position);
}
void ChessPaletteInput::OnDrag(PointerEventData& e) {
  if (controller) controller->OnBoardDrag(e.position);
}

}  // namespace twelve::chess
