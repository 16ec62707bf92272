// Which colliders cover a world point, topmost first: by the object's renderer (sorting layer, then
// order), then the nearer depth (smaller z), then the later created.
#pragma once

#include <vector>

#include "platform/input/Collider2D.h"

namespace twelve {

class Physics2DQuery {
 public:
  // The topmost collider at the point, or null. Triggers count too.
  static Collider2D* OverlapPoint(Vec2 worldPoint);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);
};

}  // namespace twelve
