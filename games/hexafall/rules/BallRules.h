// What the ball decides each frame: one second in all on the finish surface wins the level; outside the
// play area with no fresh contact for a second loses it.
#pragma once

namespace twelve::hexafall {

enum class Outcome { None, Win, Lose };

struct BallRules {
  static constexpr float kPlayHalfWidth = 4.85f;
  static constexpr float kBelowFloor = 2;

  float TimeCount = 0;      // on the finish surface this level
  float timeCollision = 0;  // since the last contact began
  bool CheckWin = false;    // touching the finish now
  bool IsWin = false, IsLose = false;

  void Reset() { TimeCount = 0; timeCollision = 0; CheckWin = IsWin = IsLose = false; }
  // One frame of `dt` seconds with the ball at (x, y) and the floor at `floorY`; the outcome it reaches now.
  Outcome Frame(float dt, float x, float y, float floorY);
  void ContactBegan(bool finish);
  void ContactEnded(bool finish);
  bool Decided() const { return IsWin || IsLose; }
};

}  // namespace twelve::hexafall
