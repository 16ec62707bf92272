// The player's shot: press on the striker, pull back like a catapult and let go. The aim runs from the
// finger to the striker, the power grows with the pull beyond a dead zone, and two rows of dots show it.
// The scene feeds the primary pointer each frame as a board point; a ring turns round the striker while
// a shot may be aimed.
#pragma once

#include <vector>

#include "games/common/geometry/CVector3.h"

namespace twelve::carrom {

class CarromBoard;
class CarromGameController;
class ICarromEvents;

struct PointerSample {
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;    // went up this frame
  CVector3 point{0, 0, 0};  // on the board plane, z = 0
};

class CarromCueController {
 public:
  static constexpr double kPressRadius = 0.44;
  static constexpr double kSliderHideSeconds = 0.15;
  static constexpr double kRingDegreesPerSecond = 20;

  CarromBoard* Board = nullptr;
  CarromGameController* CarromGame = nullptr;
  ICarromEvents* Events = nullptr;
  float SpaceToForce = 0.5f;  // the pull's dead zone
  float MinDistance = 0.3f;   // pull per dot
  float MaxDistance = 2.4f;   // pull beyond the dead zone for full power
  std::vector<bool> ListDot, ListDot2;  // which dots are shown
  bool RadiusVisible = true;            // the ring round the striker
  double RadiusAngle = 0;

  bool hold = false;
  double startTime = 0;
  bool hideSlider = false;

  // The board's ResetCue: the ring shown, every dot hidden.
  void ResetCue();
  // One frame while the aiming object is shown; now is the scaled clock, frameDt the frame's length.
  void Frame(const PointerSample& pointer, double now, double frameDt);
  // The power ratio of a pull ending at this distance from the striker; 0 inside the dead zone.
  double RatioOf(double distance) const;

 private:
  void Aim(const CVector3& striker, const CVector3& finger);
  void ShowDots(double distance);
};

}  // namespace twelve::carrom
