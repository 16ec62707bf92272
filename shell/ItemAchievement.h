// One game's row of five medals on the home screen; touching it shows the goal of the medal under the
// finger in a small popup above the row.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {

class Image;

class ItemAchievement : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  int id = 0;
  std::array<Ref<Image>, 5> ImageMedel;  // lowest goal first

  // Medals before `index` full, medal `index` at alpha `fill`, the rest hidden.
  void SetItem(int id, int index, float fill);

  void OnPointerDown(PointerEventData& e) override { Touch(e.position); }
  void OnDrag(PointerEventData& e) override { Touch(e.position); }
  void OnPointerUp(PointerEventData& e) override;

  // Which medal a pointer at `screenPoint` is over, -2..2 from the row's centre; nothing (returns false)
  // when it is further out. `screenWidth` sets the medal spacing the touch is measured in.
  static bool MedalUnder(Vec2 screenPoint, Vec2 rowPoint, int screenWidth, int& index);

 private:
  void Touch(Vec2 screenPoint);
};

}  // namespace twelve
