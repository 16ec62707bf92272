// A star that flies from a merge to the gift bar on a curve, turning as it goes, and reports its arrival.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve::dicemerge {

class StarEffect : public Component {
 public:
  bool IsRun = false;
  float TimeAdd = 0, TimeFinish = 0.2f;
  Vec3 PosSpawn, PosEnd, TrungGian;

  // Starts a flight from `from` to `to` (local positions); the control point is set on the next frame.
  void Fly(Vec3 from, Vec3 to);
  void Update() override;

 private:
  bool controlPending_ = false;
};

}  // namespace twelve::dicemerge
