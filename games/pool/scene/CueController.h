// The cue area over the table: a press, drag and release there turn the cue (finer while the guide rests
// on a legal ball) or carry the cue ball while ball in hand is granted; a tap on a ball aims at it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace twelve::pool {

class PoolTable;

class CueController : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<PoolTable> Table;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 private:
  bool down_ = false;
  int pointer_ = -1;
};

}  // namespace twelve::pool
