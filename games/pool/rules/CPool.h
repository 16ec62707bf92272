// The pool table: sixteen balls, six pockets, the cushion polygon, the rack, and its own fixed-step
// double-precision simulation (a sequential per-ball pass in index order, no sub-steps).
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/common/geometry/CVector3.h"
#include "games/pool/rules/CBall.h"
#include "games/pool/rules/CCue.h"
#include "games/common/geometry/CHole.h"
#include "games/pool/rules/EPoolMode.h"
#include "games/pool/rules/ForceController.h"
#include "games/pool/rules/IPoolEvents.h"
#include "games/pool/rules/PocketController.h"
#include "games/common/rules/RandomSource.h"
#include "games/pool/rules/SpinController.h"

namespace twelve::pool {

class CPool {
 public:
  enum class EPoolState { None = 0, CueRotate = 1, Moving = 2 };
  static constexpr int kMarkerCount = 41;
  static constexpr int kHoleCount = 6;

  std::array<CBall, kBallCount> BallList{};
  std::array<CVector3, kMarkerCount> EdgeList{};  // cushion markers, clockwise, the last on the first
  std::array<CHole, kHoleCount> HoleList{};      // corner, side, corner, corner, side, corner
  std::array<std::array<CVector3, 2>, kHoleCount> HoleSegmentList{};  // each pocket's mouth
  std::array<CVector3, kMarkerCount> PointList{};  // markers rounded to 2 decimals
  std::vector<CVector3> PositionList;  // the scene layout of the balls
  EPoolState PoolState = EPoolState::None;
  EPoolMode PoolMode = EPoolMode::Single2;
  bool IsBall0Curve = false;
  std::vector<int> BallsFall;      // ids pocketed in this shot, in order, the cue ball included
  std::vector<int> BallsInPocket;  // object balls pocketed since the rack and not put back
  bool IsFirstShoot = false;
  bool IsFirstFall = false;
  bool IsShootFoul = false;
  bool IsTouchBall = false;
  bool IsTouchCushion = false;
  std::set<int> TouchCushionBalls;
  int FirstTouchId = -1;
  int TargetId = kTargetOpen;
  int StepCount = 0;
  std::string TextDebug;
  double FixedDeltaTime = 0.02;

  CCue Cue;
  SpinController Spin;
  ForceController Force;
  PocketController Pocket;

  // Display state the scene reads.
  bool CueVisible = false;
  bool HandVisible = false;
  CVector3 HandPosition{0, 0, 0};

  // Collaborators; each may be left unset.
  IPoolEvents* Events = nullptr;
  common::RandomSource* Random = nullptr;
  std::function<void()> OnFinishShoot;      // the match's rule step
  std::function<bool()> IsLocalPlayerTurn;  // whether Turn is Me in the match

  // Table set-up from its markers, pockets and ball layout: PointList, HoleSegmentList, PositionList.
  void Setup();

  // --- Table side ---
  void SetTableState(EPoolState state);
  EPoolState GetPoolState() const { return PoolState; }
  void Reset();  // the rack for the current mode
  void RestoreBall0();
  void RestoreBall8();
  bool CheckOverlapBall(const CBall& ballCheck) const;
  bool CheckOverlapBall(int id, const CVector3& position) const;
  bool CheckBallFall(int id) const;
  bool HasBallFall() const;
  bool CheckBallInPocket(int id) const;
  void SetBallPosition(int id, const CVector3& position);
  void InitBall(int id, double x, double y);
  void ShowHand();
  void HideHand() { HandVisible = false; }
  void ShowCue() { CueVisible = true; }
  void HideCue() { CueVisible = false; }
  void ResetCue();
  void ShowForceBar(bool isTutorial) {
    Force.Visible = true;
    Force.ShowForce(isTutorial);
  }
  void ResetForce() { Force.Reset(); }
  void ResetSpin();
  void SetTargetId(int id) { TargetId = id; }
  int GetTargetId() const { return TargetId; }
  const CHole* HoleOf(const CBall& ball) const;
  // The ball-in-hand area: before the break only behind the head string.
  static void BallInHandRect(bool beforeBreak, float& x, float& y, float& width, float& height);
  // Whether the cue ball may be put here: no overlap, and not inside any pocket's capture radius.
  bool CanPlaceBall0(const CVector3& position) const;
  // Tap to aim: when the point lies within 0.5 of a ball, the cue turns towards it in 0.2 s.
  bool TapToAim(const CVector3& worldPoint);

  // --- Simulation ---
  // Starts a shot. The frame's time the input or the computer passes is not used: the shot's first
  // sweep is one fixed step, like every other.
  void Shoot(const CVector3& force, double frameDt);
  bool HasBallMoving() const;
  // One fixed step: the table's step, then the pocket rail's.
  void FixedUpdate();
  void FixedStep();
  void CollisionDetection();
  // A live ball outside the playing surface after a step (a fault let it through) counts as pocketed in
  // the nearest pocket, with a log line, so the shot and the rack can end.
  void CatchBallsOffTheTable();
  bool CheckBallTouchCushion(const CBall& ball, const CVector3& p1, const CVector3& p2, CVector3& newPosition,
                             CVector3& newVelocity) const;
  bool CheckBallTouchCorner(CBall& ball, const CVector3& p, const CVector3& n1, const CVector3& n2,
                            CVector3& newPosition, CVector3& newVelocity);
  static bool CheckBallTouchBall(const CBall& ball1, const CBall& ball2);
  void PlaySound(EPoolSound sound, double volume) const {
    if (Events) Events->OnSound(sound, volume);
  }
  // The normal of the edge a -> b, the side the playing area lies on.
  static CVector3 EdgeNormal(const CVector3& a, const CVector3& b);
  // The angle between two vectors in the table plane, radians, to double precision.
  static double PreciseAngle(const CVector3& a, const CVector3& b);

 private:
  void RackEightBall();
  // The pocketing bookkeeping: the fall, the rail, the shot's lists of fallen and pocketed balls.
  void Capture(CBall& ball, int hole);
  void BallContact(int c, int k);
  void RetestChangedPairs(std::array<int, kBallCount>& changedAt);
  void RespotAlongCentreLine(int id, double startX, double stepX, double limitX);
  int RandomRange(int minInclusive, int maxExclusive) const { return common::DrawInRange(Random, minInclusive, maxExclusive); }
  // The cushion test against an offset edge (a, b) with normal n; back is the end of the reverse ray.
  bool TouchOffsetEdge(const CBall& ball, const CVector3& n, const CVector3& a, const CVector3& b,
                       const CVector3& back, CVector3& newPosition, CVector3& newVelocity) const;
  bool TouchCorner(CBall& ball, const CVector3& p, const CVector3& n1, const CVector3& n2, double wedge,
                   CVector3& newPosition, CVector3& newVelocity);

  std::vector<CVector3> crossings_;  // reused by the corner test
  CVector3 lastCornerNormal_{0, 0, 0};
  CVector3 surfaceMin_{-1e9, -1e9, 0}, surfaceMax_{1e9, 1e9, 0};  // a live ball's centre stays inside  // the corner test's contact normal, for a contact in the same pass
  // Derived from PointList at set-up, so each step need not recompute them.
  std::array<CVector3, kMarkerCount - 1> edgeNormal_{}, offsetA_{}, offsetB_{};
  std::array<CVector3, kMarkerCount> cornerN1_{}, cornerN2_{};
  std::array<double, kMarkerCount> cornerWedge_{};
};

}  // namespace twelve::pool
