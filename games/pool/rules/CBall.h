// One pool ball: its simulated state, physical values and the display flags the scene draws from.
#pragma once

#include "games/common/geometry/CHole.h"
#include "games/common/geometry/CVector3.h"

namespace twelve::pool {

class CBall {
 public:
  enum class BallState { Alive = 0, Hole = 1, Pocket = 2, HoleFall = 3 };
  static constexpr double Epsilon = 0.0001;
  static constexpr double Radius = 0.5;

  CVector3 Velocity{0, 0, 0};
  CVector3 OldPosition{0, 0, 0};
  CVector3 NewPosition{0, 0, 0};  // end of the segment swept in the coming step
  CVector3 Position{0, 0, 0};
  int Id = 0;
  BallState State = BallState::Alive;
  double Friction = 0;  // velocity decay per second
  double ThresholdVelocity = 0;
  double Bouncing = 0;
  double Inertial = 0;
  int HoleIndex = -1;  // the pocket that captured the ball, -1 before any
  int LastTouchBall = -1;
  bool HasTouch = false;  // a cushion or corner placed the ball in this step

  // Display state; the scene shows what these say.
  bool Visible = true;
  bool ShadowVisible = true;
  bool LightVisible = true;
  bool RotationReset = false;  // set by Reset: the scene puts the drawn rotation back to identity

  void SetPosition(const CVector3& pos) { Position = pos; }
  void SetAllPosition(const CVector3& pos) { Position = OldPosition = NewPosition = pos; }
  void Reset();
  void HideShadowLight() { ShadowVisible = LightVisible = false; }
  bool IsAlive() const { return State == BallState::Alive; }
  bool IsInHole() const { return State == BallState::Alive; }  // the same test as IsAlive, kept as is
  bool IsInPocket() const { return State == BallState::Pocket; }
  bool IsMoving() const { return Velocity != CVector3(0, 0, 0); }

  // One fixed step of length dt.
  void Step(double dt);
  // Velocity += Force, and the swept segment is recomputed with dt, the current delta time
  // (the fixed step inside the simulation, the frame's length for a shot from input or the computer).
  void AddForce(const CVector3& Force, double dt);
  // Captured by a pocket: one more unit of speed towards it.
  void Fall(int holeIndex, const CHole& hole, double dt);

  // Drawing between fixed steps: sinceFixed is frame time minus last fixed-step time (single precision).
  CVector3 DrawPosition(float sinceFixed) const { return Position + Velocity * static_cast<double>(sinceFixed); }
  // Shadow pushed away from the table centre by 2 % of the ball's distance from it.
  static CVector3 ShadowPosition(const CVector3& drawn);
  // Roll of this frame in degrees about RollAxis(); 0 at rest.
  double RollDegrees(double frameDt) const;
  CVector3 RollAxis() const;
};

}  // namespace twelve::pool
