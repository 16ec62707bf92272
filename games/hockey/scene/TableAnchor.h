// Keeps a screen-space control beside a point of the table: the camera's size depends on the screen's
// shape, so the in-match buttons and scores follow the table's frame instead of fixed canvas places.
// Its rect is anchored at the centre of a parent that covers the whole screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve::hockey {

class TableAnchor : public Component {
 public:
  Vec2 world;   // the table point
  Vec2 offset;  // reference units from it

  void LateUpdate() override;
};

}  // namespace twelve::hockey
