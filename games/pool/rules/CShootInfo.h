// A player's shot record: the computer takes its force limits from it.
#pragma once

#include "games/common/geometry/CVector2.h"
#include "games/common/geometry/CVector3.h"

namespace twelve::pool {

struct CShootInfo {
  CVector3 Force;
  CVector2 Spin;
  int CueId = 0;
  double MaxForce = 60;
  double MinForce = 40;
  int ForceLevel = 0;
  double MaxSpin = 0;
  double MinSpin = 0;
  double SpinLevel = 0;
};

}  // namespace twelve::pool
