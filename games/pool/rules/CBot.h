// The computer opponent: a geometric shot choice (ghost-ball pots, blocked pots, a direct hit, a bank,
// a random direction), the force rule, and the shown shot (three wiggles, the pull-back, the strike).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/common/geometry/CVector3.h"
#include "games/pool/rules/CPoolClient.h"
#include "games/pool/rules/CShootInfo.h"

namespace twelve::common {
class RandomSource;
}

namespace twelve::pool {

class CPool;
class CBall;
class IPoolEvents;

struct AimInfo {
  double DistanceToHole = 0;   // object ball to pocket-mouth centre
  double DistanceToBall0 = 0;  // object ball to cue ball
  CVector3 AimDirection{0, 0, 0};
  int BallId = -1;
  float Angle = 0;  // cut angle in degrees; 0 for blocked-pocket candidates
};

class CBot {
 public:
  CPool* Pool = nullptr;
  common::RandomSource* Random = nullptr;
  IPoolEvents* Events = nullptr;
  int botLevel = 2;
  std::array<CVector3, 10> cushionPoints{};

  double Force = 0;
  int ForceLevel = 0;
  double MaxForce = 60, MinForce = 40;
  CVector3 Direction{0, 0, 0};
  std::vector<AimInfo> cantDirectToHoleList;
  bool hideBall = false, hitCushion = false;
  float distanceToTarget = 0, distanceToHole = 0;
  std::vector<CVector3> cushionAimList;

  // The turn passed to the computer: search now, shoot 0.1 s later (scaled time).
  void CalculateShoot(const CPoolClient& client);
  // The force rule and the start of the shown shot.
  void Shoot();
  // Drives the pending call and the shot routine; dt is the scaled frame time.
  void Update(double dt, double frameDt);
  // Drops a pending shot (a new game started).
  void Cancel() { phase_ = Phase::Idle; }
  bool IsBusy() const { return phase_ != Phase::Idle; }

  bool CanDirectlyHitBall(const CVector3& direction, const CBall& ball, const CVector3& startPoint) const;
  std::vector<AimInfo> AimToTheHoles(const CBall& ball);
  std::vector<const CBall*> GetAllLegalBalls() const;
  CVector3 GetReflexPoint(int cushionId, const CBall& targetBall) const;
  static bool IsLegalBall(int targetId, int ballId);
  static bool LineLineIntersection(CVector3& point, const CVector3& linePoint1, const CVector3& lineVec1,
                                   const CVector3& linePoint2, const CVector3& lineVec2);

 private:
  enum class Phase { Idle, WaitShoot, Wiggle1, Wiggle2, Charge, Strike };
  CVector3 Search();
  void FindCushionAim(const CBall& ball);
  void SimulatorRotateCue(const CVector3& direction);
  void SimulatorRotateCue(double angle);
  void Log(const std::string& line) const;
  int Rand(int minInclusive, int maxExclusive) const;

  int targetId_ = -1;
  CShootInfo shootInfo_;
  bool searchFound_ = false;
  std::array<float, 3> skews_{};
  double cueRotation_ = 0;
  Phase phase_ = Phase::Idle;
  double timer_ = 0;
};

}  // namespace twelve::pool
