// Which colliders cover a world point or overlap a world box, topmost first: by the object's renderer
// (sorting layer, then order), then the nearer depth (smaller z), then the later created. A layer mask
// keeps the colliders whose object's layer bit is set; triggers count unless left out.
#pragma once

#include <vector>

#include "platform/input/Collider2D.h"

namespace twelve {

class Physics2DQuery {
 public:
  static constexpr int kAllLayers = -1;

  // The topmost collider at the point, or null.
  static Collider2D* OverlapPoint(Vec2 worldPoint, int layerMask = kAllLayers, bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, int layerMask = kAllLayers,
                                                  bool includeTriggers = true);
  // The colliders sharing a point with a box of `size` around `centre`, turned by `degrees`.
  static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float degrees, int layerMask = kAllLayers,
                                bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float degrees,
                                                int layerMask = kAllLayers, bool includeTriggers = true);
  // Whether an object on `layer` passes the mask (layers 0 to 31).
  static bool InMask(int layer, int layerMask);
};

}  // namespace twelve
