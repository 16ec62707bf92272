// A pocket of a table game (pool's table, carrom's board): its capture radius, kind, index and centre.
#pragma once

#include "games/common/geometry/CVector3.h"

namespace twelve {

struct CHole {
  double Radius = 0;  // table units; a centre strictly nearer than this is captured
  int Type = 0;       // the game's pocket kind (pool: 0 corner, 1 side)
  int Id = 0;
  CVector3 Position{0, 0, 0};  // the pocket's centre, in the table's frame

  // The capture test both games apply each fixed step and before placing a disc or ball by hand.
  bool Captures(const CVector3& point) const { return (point - Position).magnitude() < Radius; }
};

}  // namespace twelve
