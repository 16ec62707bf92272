/*
 * Turns the marker objects placed in a scene into the rectangle that the paddle scripts read in
 * Start.
 */
#include "games/hockey/scene/BoundaryHolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace twelve::hockey {

Boundary ReadBoundary(const GameObject* holder) {
  if (!holder || holder->transform()->childCount() < 4) {
    Log::Warning(Log::Cat("Hockey boundary holder ", holder ? holder->name : std::string("(none)"),
                          " needs four children (up, down, left, right)"));
    return {};
  }
  // World positions are read, so an offset on the holder shifts the rectangle; child order decides
  // the edge, names do not.
  Transform* t = holder->transform();
  return {t->GetChild(0)->position().y, t->GetChild(1)->position().y, t->GetChild(2)->position().x,
          t->GetChild(3)->position().x};
}

}  // namespace twelve::hockey
