// Reads a rectangle from a holder object's first four children: up y, down y, left x, right x.
#pragma once

#include "games/hockey/rules/Boundary.h"

namespace twelve {
class GameObject;
}

namespace twelve::hockey {

// A holder with fewer than four children gives an empty rectangle at the origin, with a log line.
Boundary ReadBoundary(const GameObject* holder);

}  // namespace twelve::hockey
