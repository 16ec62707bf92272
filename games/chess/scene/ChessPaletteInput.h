// Takes the touches on one of the editor's palette tiles: a press takes its piece up, a drag carries it
// over the board, and the release drops it on the square under the finger (or nowhere).
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace twelve::chess {

class ChessGameController;

class ChessPaletteInput : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IBeginDragHandler,
                          public IDragHandler {
 public:
  Ref<ChessGameController> controller;
  int index = -1;  // the palette tile's index (-2..-13)
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
};

}  // namespace twelve::chess
