// One square of the demo board: it knows its index and tells the board when it is dragged from (a drag of
// the piece standing on it) and released, and when the pointer enters or leaves it (the drop target).
#pragma once

#include "platform/core/Component.h"
#include "platform/input/MouseHandlers.h"

namespace twelve::chess::demo {

class ChessGame;

class ChessTile : public Component,
                  public IMouseDragHandler,
                  public IMouseUpHandler,
                  public IMouseEnterHandler,
                  public IMouseExitHandler {
 public:
  int index = 0;  // the square, rank x 8 + file (a1 = 0, h8 = 63)
  Ref<ChessGame> game;

  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
};

}  // namespace twelve::chess::demo
