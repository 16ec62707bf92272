// A pocket: its capture radius and position (table frame, equal to the world frame).
#pragma once

#include "games/common/geometry/CVector3.h"

namespace twelve::pool {

struct CHole {
  double Radius = 0;
  int Type = 0;
  int Id = 0;
  CVector3 Position{0, 0, 0};
};

}  // namespace twelve::pool
