// One carrom disc (the striker, the queen or a piece): its simulated state, physical values and the
// display flag the scene draws from.
#pragma once

#include "games/common/geometry/CVector3.h"

namespace twelve::carrom {

class CarromBall {
 public:
  enum class BallState { Alive = 0, Hole = 1, Pocket = 2, HoleFall = 3 };
  static constexpr double Epsilon = 0.0001;
  static constexpr double Radius = 0.31;

  CVector3 Velocity{0, 0, 0};
  CVector3 OldPosition{0, 0, 0};
  CVector3 NewPosition{0, 0, 0};  // end of the segment swept in the coming step
  CVector3 Position{0, 0, 0};
  int Id = 0;  // 0 the striker, 19 the queen, 1..18 the pieces
  BallState State = BallState::Alive;
  double Friction = 0;  // velocity decay per second
  double ThresholdVelocity = 0;
  double Bouncing = 0;
  double Inertial = 0;
  int HoleIndex = -1;  // the pocket that took the disc, -1 before any
  int LastTouchBall = -1;
  bool HasTouch = false;  // a cushion or corner placed the disc in this step
  bool Visible = true;

  bool operator==(const CarromBall& other) const { return Id == other.Id; }

  void SetPosition(const CVector3& pos) { Position = pos; }
  void SetAllPosition(const CVector3& pos) { Position = OldPosition = NewPosition = pos; }
  void Reset();
  void SetAlive() { State = BallState::Alive; }
  bool IsAlive() const { return State == BallState::Alive; }
  bool IsInHole() const { return State == BallState::Alive; }  // the same test as IsAlive, kept as is
  bool IsInPocket() const { return State == BallState::Pocket; }
  bool IsMoving() const { return Velocity != CVector3(0, 0, 0); }

  // One fixed step of length dt.
  void Step(double dt);
  // Velocity += force; the swept segment is recomputed with dt, the current delta time (the fixed step
  // inside the simulation, the frame's length for a shot from input or the computer).
  void AddForce(const CVector3& force, double dt);
  // Taken by a pocket: hidden, out of play, still sliding with its velocity.
  void Fall(int holeIndex);

  // Drawing between fixed steps: sinceFixed is frame time minus the last fixed step's time.
  CVector3 DrawPosition(float sinceFixed) const { return Position + Velocity * static_cast<double>(sinceFixed); }
};

}  // namespace twelve::carrom
