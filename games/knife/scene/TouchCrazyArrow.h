// The play area's touch surface: lifting the finger throws the knife in hand, wherever it was pressed.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace twelve::knife {

class TouchCrazyArrow : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  void OnPointerDown(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace twelve::knife
