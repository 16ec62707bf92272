// The computer side of a carrom match: it may slide its striker, looks for a piece to cut into a pocket
// with a ghost-disc construction (the thinnest cut wins), falls back to a piece it can only hit, then a
// random hittable piece, then a random direction; picks the power from the distances, swings the cue
// and shoots after a second. The timed steps run on scaled time through Update.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/carrom/rules/CarromPlayer.h"
#include "games/common/geometry/CVector3.h"
#include "games/common/rules/RandomSource.h"

namespace twelve::carrom {

class CarromBall;
class CarromBoard;
class CarromGameController;
class ICarromEvents;

struct AimInfoCarrom {
  double DistanceToHole = 0;   // piece to the pocket mouth's middle
  double DistanceToBall0 = 0;  // piece to the striker
  CVector3 AimDirection{0, 0, 0};
  int BallId = -1;
  float Angle = 0;  // the cut angle in degrees; 0 for a can't-pocket entry
};

class CarromBot {
 public:
  static constexpr int kCushionPointCount = 13;

  CarromBoard* Pool = nullptr;
  CarromGameController* Game = nullptr;
  common::RandomSource* Random = nullptr;
  ICarromEvents* Events = nullptr;

  double Force = 0;
  double MinForce = 30;  // the force of a full shot
  CVector3 Direction{0, 0, 0};
  CarromPlayer CarromClient;  // the computer's side, as handed over at its turn
  // 0, 1 the reference length L; 5..12 the four pocket mouths as pairs; 2..4 unused.
  std::array<CVector3, kCushionPointCount> cushionPoints{};
  std::array<std::array<CVector3, 2>, 4> HoleSegmentList{};
  int botLevel = 1;
  std::vector<AimInfoCarrom> cantDirectToHoleList;
  bool hideBall = false, hitCushion = false;
  float distanceToTarget = 0, distanceToHole = 0;
  std::vector<CVector3> cushionAimList;

  // The pocket mouths from the cushion points.
  void Setup();
  // The turn handed over by the match.
  void CalculateShoot(const CarromPlayer& client);
  // The search: a direction, zero for none.
  CVector3 CalculateShoot();
  void FindBall();
  // The power and the start of the shown shot.
  void Shoot();
  // Drives the pending calls, the striker slide and the shot routine; dt is the scaled frame time.
  void Update(double dt);
  // Drops whatever is pending and forgets the last aim (a new match, or the match was hidden).
  void ClearForNewMatch();
  void Cancel() { phase_ = Phase::Idle; }
  bool IsBusy() const { return phase_ != Phase::Idle; }

  std::vector<const CarromBall*> GetAllLegalBalls() const;
  bool IsLegalBall(int ballId) const;
  bool CanDirectlyHitBall(const CarromBall& ball) const;
  bool CanDirectlyHitBall(const CVector3& direction, const CarromBall& ball, const CVector3& startPoint) const;
  std::vector<AimInfoCarrom> AimToTheHoles(const CarromBall& ball);
  double ReferenceLength() const { return (cushionPoints[0] - cushionPoints[1]).magnitude(); }

 private:
  enum class Phase { Idle, WaitShoot, WaitFind, Slide, Aim };
  bool StillItsTurn() const;
  void Log(const std::string& line) const;
  int Rand(int minInclusive, int maxExclusive) const { return common::DrawInRange(Random, minInclusive, maxExclusive); }
  double Uniform(double low, double high) const { return Random ? Random->Range(low, high) : low; }

  Phase phase_ = Phase::Idle;
  double timer_ = 0;
  float slideFrom_ = 0.5f, slideTo_ = 0.5f;
  double slideTime_ = 0;
  CVector3 shotDirection_{0, 0, 0};
  double shotForce_ = 0;
};

}  // namespace twelve::carrom
