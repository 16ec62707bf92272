// The carrom board: twenty discs, four pockets, the cushion quadrilateral, its own fixed-step
// double-precision simulation (a sequential per-disc pass in list order, no sub-steps), the rack, the
// striker's placement on a baseline and the return of the striker and the queen.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "games/carrom/rules/CarromBall.h"
#include "games/carrom/rules/CarromCue.h"
#include "games/carrom/rules/EPoolMode.h"
#include "games/carrom/rules/ICarromEvents.h"
#include "games/common/geometry/CHole.h"
#include "games/common/geometry/CVector3.h"

namespace twelve::carrom {

// BallList order: index 0 the striker, index 1 the queen, index k + 1 the piece with id k.
inline constexpr int kBallCount = 20;
inline constexpr int kStrikerIndex = 0;
inline constexpr int kQueenIndex = 1;
inline constexpr int kStrikerId = 0;
inline constexpr int kQueenId = 19;
inline constexpr int IndexOfId(int id) { return id == kQueenId ? kQueenIndex : id == kStrikerId ? kStrikerIndex : id + 1; }

class CarromBoard {
 public:
  enum class EPoolState { None = 0, CueRotate = 1, Moving = 2 };
  static constexpr int kMarkerCount = 5;
  static constexpr int kHoleCount = 4;
  static constexpr float BallPlaceX = 2.065f;  // the striker's half range along its baseline
  static constexpr float BallPlaceY = 3.214f;  // the baselines' distance from the centre line

  std::array<CarromBall, kBallCount> BallList{};
  std::array<CVector3, kMarkerCount> EdgeList{};  // cushion corners, clockwise, the fifth on the first
  std::array<CHole, kHoleCount> HoleList{};
  std::array<CVector3, kMarkerCount> PointList{};  // the markers rounded to two decimals
  EPoolState PoolState = EPoolState::None;
  EPoolMode PoolMode = EPoolMode::Single2;
  bool IsBall0Curve = false;
  std::vector<int> BallsFall;      // ids pocketed in this shot, in order, the striker included
  std::vector<int> BallsInPocket;  // piece and queen ids pocketed since the rack
  // Shot bookkeeping the board keeps; no carrom rule reads it.
  bool IsFirstShoot = false, IsFirstFall = false, IsTouchBall = false, IsTouchCushion = false;
  std::set<int> TouchCushionBalls;
  int FirstTouchId = -1;  // the BallList index the striker touched first
  int TargetId = -1;
  int StepCount = 0;
  double FixedDeltaTime = 0.02;

  CarromCue Cue;
  bool CueVisible = false;  // the aiming object (cue, ring and dots) is shown

  // Collaborators; each may be left unset.
  ICarromEvents* Events = nullptr;
  std::function<void()> OnFinishShoot;  // the match's end-of-shot rules
  std::function<void()> OnResetCue;     // the shot input's reset (ring shown, dots hidden)

  // The cushion polygon from the markers, and the edge and corner normals derived from it.
  void Setup();

  // --- Set-up and placement (side = the Turn of the match) ---
  static float Baseline(int side) { return static_cast<float>(side * 2 - 1) * BallPlaceY; }
  static CVector3 RackPosition(int index);
  void Reset(int side);
  void InitBall(int side);
  // The striker on the side's baseline from a ratio 0..1 (clamped); the first disc lying on it is pushed.
  void MoveBall0(float ratio, int side);
  // Every disc of indices from..19 within 0.62 of the placed disc is pushed to 0.62 from it.
  void PushAside(int placedIndex, int fromIndex);
  // Placing the striker back at the middle of the side's baseline.
  void PlaceStriker(int side);
  // The queen back in play at the centre when it is out; false when it was in play.
  bool PlaceQueen();
  void ResetCue();
  void HideCue() { CueVisible = false; }
  bool CheckBallFall(int id) const;
  bool CheckBallInPocket(int id) const;
  CarromBall& Striker() { return BallList[kStrikerIndex]; }
  const CarromBall& Striker() const { return BallList[kStrikerIndex]; }

  // --- Simulation ---
  // Starts a shot; dt is the current delta time (the frame's length for a shot from input or the computer).
  void Shoot(const CVector3& force, double dt);
  bool HasBallMoving() const;
  void FixedUpdate();
  void CollisionDetection();
  bool CheckBallTouchCushion(const CarromBall& ball, int edge, CVector3& newPosition, CVector3& newVelocity) const;
  bool CheckBallTouchCorner(CarromBall& ball, int corner, CVector3& newPosition, CVector3& newVelocity);
  static bool CheckBallTouchBall(const CarromBall& d, const CarromBall& e);
  static CVector3 EdgeNormal(const CVector3& a, const CVector3& b);

 private:
  void PlaySound(ECarromSound sound, double volume) const {
    if (Events) Events->OnSound(sound, volume);
  }
  void PutBack(CarromBall& ball);

  std::vector<CVector3> crossings_;
  std::array<CVector3, kMarkerCount - 1> edgeNormal_{}, offsetA_{}, offsetB_{};
  std::array<CVector3, kMarkerCount> cornerPrev_{}, cornerNext_{}, cornerN1_{}, cornerN2_{};
  std::array<double, kMarkerCount> cornerWedge_{};
};

}  // namespace twelve::carrom
