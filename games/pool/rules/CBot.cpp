// CBot: shot search, force rule and the timed shot.
#include "games/pool/rules/CBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "games/common/geometry/CCommon.h"
#include "games/common/geometry/CRay.h"
#include "games/pool/rules/CPool.h"
#include "games/common/rules/RandomSource.h"

namespace twelve::pool {

namespace {
// Half pi in single precision, a little above the double value 1.5707963267948966, so an angle of
// exactly half pi still passes the "less than" test below.
constexpr double kHalfPiFloat = 1.5707963705062866;
CVector3 ToFloat(const CVector3& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
}  // namespace

void CBot::Log(const std::string& line) const {
  if (Events) Events->OnDebugLog(line);
}

int CBot::Rand(int minInclusive, int maxExclusive) const { return common::DrawInRange(Random, minInclusive, maxExclusive); }

// The cue ball also passes the solids and open tests (0 < 8, 0 != 8), so callers start their loops
// at ball 1. An open table excludes the eight here, while CGuide::IsLegal accepts it.
bool CBot::IsLegalBall(int targetId, int id) {
  switch (targetId) {
    case kTargetOpen: return id != kEightBall;
    case kTargetStripes: return id > 8;
    case kTargetEight: return id == kEightBall;
    case kTargetSolids: return id < 8;
    default: return true;
  }
}

// True when the given ball is the first one met by a ball rolling from startPoint. Two balls of
// radius 0.5 touch at centre distance 1, so each ball within 1 of the ray is a contact, and the
// nearest contact decides.
bool CBot::CanDirectlyHitBall(const CVector3& direction, const CBall& ball, const CVector3& startPoint) const {
  CRay ray(startPoint, direction);
  double best = std::numeric_limits<double>::max();
  int bestId = -1;
  // The cue ball takes part only when it is the target itself, as in the leg from a cushion point
  // back to it. On other calls it does not count as an obstacle.
  for (int i = ball.Id == kCueBall ? 0 : 1; i < kBallCount; ++i) {
    const CBall& b = Pool->BallList[i];
    double h = CCommon::GetDistance(b.Position, ray);
    double angle = CCommon::GetAngle(direction, CVector3::Normalize(b.Position - startPoint));
    double r = (b.Position - startPoint).magnitude();
    if (h <= 1 && angle < kHalfPiFloat) {
      // Distance along the ray to the ball's foot, less the stretch by which contact comes
      // earlier. A ball 4 along and 0.6 aside is met after 4 - 0.8 = 3.2. The h <= 1 test keeps
      // the second root real.
      double d = std::sqrt(r * r - h * h) - std::sqrt(1 - h * h);
      if (d < best) {
        best = d;
        bestId = b.Id;
      }
    }
  }
  return bestId == ball.Id;
}

std::vector<const CBall*> CBot::GetAllLegalBalls() const {
  std::vector<const CBall*> out;
  const CVector3& C = Pool->BallList[kCueBall].Position;
  for (int id = 1; id < kBallCount; ++id) {
    const CBall& b = Pool->BallList[id];
    if (Pool->CheckBallInPocket(id) || !IsLegalBall(targetId_, id)) continue;
    if (CanDirectlyHitBall(CVector3::Normalize(b.Position - C), b, C)) out.push_back(&b);
  }
  return out;
}

// Both lines are endless, so s may be negative or above 1. For p1 (0, 0), v1 (0, 1), p2 (-5, 3),
// v2 (10, 0), s is 300 / 100 = 3 and the point (0, 3). Near-parallel or skew lines give false and
// a zero point.
bool CBot::LineLineIntersection(CVector3& point, const CVector3& p1, const CVector3& v1, const CVector3& p2,
                                const CVector3& v2) {
  // Single precision, as the cushion lines are scene positions.
  auto f = [](const CVector3& v) { return ToFloat(v); };
  CVector3 a = f(p1), d1 = f(v1), b = f(p2), d2 = f(v2);
  CVector3 w = f(b - a);
  CVector3 c12 = f(CVector3::Cross(d1, d2));
  CVector3 c32 = f(CVector3::Cross(w, d2));
  float planar = static_cast<float>(CVector3::Dot(w, c12));
  float c12sq = static_cast<float>(c12.sqrMagnitude());
  if (std::fabs(planar) < 0.0001f && c12sq > 0.0001f) {
    float s = static_cast<float>(CVector3::Dot(c32, c12)) / c12sq;
    point = f(a + d1 * s);
    return true;
  }
  point = {0, 0, 0};
  return false;
}

// Returns the open pots of one ball, one candidate per pocket at most. Shots that reach the ball
// but cannot pot it are appended to cantDirectToHoleList instead, so Search has to clear that list
// before the first call.
std::vector<AimInfo> CBot::AimToTheHoles(const CBall& ball) {
  std::vector<AimInfo> result;
  const CVector3& C = Pool->BallList[kCueBall].Position;
  const CVector3& B = ball.Position;
  const auto& cp = cushionPoints;
  for (int i = 0; i < CPool::kHoleCount; ++i) {
    CVector3 M = (Pool->HoleSegmentList[i][0] + Pool->HoleSegmentList[i][1]) / 2;
    CVector3 n = CVector3::Normalize(B - M);
    // The aiming error shrinks as botLevel rises. At level 2, o is -2 to 2, k is 2.2 to 1.8, and
    // the ghost centre lies 1.1 to 0.9 from the ball; at level 4, o is 0 and the distance exactly
    // 1. Higher levels would make the range empty.
    int o = Rand(botLevel - 4, 5 - botLevel);
    float k = 2.0f + static_cast<float>(o) * -0.1f;
    CVector3 G = B + n * 0.5 * static_cast<double>(k);
    CVector3 D = CVector3::Normalize(G - C);
    bool blocked = false;
    // For these two pockets the line through ball and mouth is crossed with the cushion line. A
    // crossing whose x falls on a cushion stretch means the ball would strike the rail before the
    // mouth.
    if (i == 1 || i == 4) {
      CVector3 point;
      const CVector3& from = i == 1 ? cp[0] : cp[8];
      const CVector3& to = i == 1 ? cp[4] : cp[9];
      LineLineIntersection(point, B, n, from, to - from);
      float a = static_cast<float>(point.x);
      blocked = (cp[0].x < a && a < cp[4].x) || (cp[5].x < a && a < cp[6].x);
    }
    bool hitsBall = CanDirectlyHitBall(D, ball, C);
    // The last condition keeps the cue ball behind the object ball as seen from the pocket. With
    // the ball at 0, the mouth at 10 and the ghost at -1, a cue ball at -5 passes (4 < 5) and one
    // at 5 fails (6 < 5).
    if (!blocked && CanDirectlyHitBall(n, ball, M) && hitsBall && (G - C).magnitude() < (B - C).magnitude()) {
      result.push_back({(B - M).magnitude(), (B - C).magnitude(), D, ball.Id,
                        static_cast<float>(CVector3::Angle(D, CVector3::Normalize(M - B)))});
      continue;
    }
    if (hitsBall) {
      cantDirectToHoleList.push_back({(B - M).magnitude(), (B - C).magnitude(), D, ball.Id, 0});
      if (blocked) SimulatorRotateCue(D);
    }
  }
  return result;
}

// Splits the stretch between the two perpendicular feet in the ratio of the balls' distances from
// the cushion, which makes both angles equal. Cue (0, 0), target (6, 2) and cushion y = 4 give 6 *
// 4 / (4 + 2) = 4, so the point is (4, 4).
CVector3 CBot::GetReflexPoint(int cushionId, const CBall& target) const {
  CVector3 cue = ToFloat(Pool->BallList[kCueBall].Position);
  CVector3 t = ToFloat(target.Position);
  CVector3 line = ToFloat(cushionPoints[cushionId]);
  CVector3 P1, P2;
  if (cushionId <= 1) {
    P1 = {cue.x, line.y, 0};
    P2 = {t.x, line.y, 0};
  } else {
    P1 = {line.x, cue.y, 0};
    P2 = {line.x, t.y, 0};
  }
  float d1 = static_cast<float>((cue - P1).magnitude());
  float d2 = static_cast<float>((t - P2).magnitude());
  float W = static_cast<float>((P1 - P2).magnitude());
  if (d1 + d2 <= 0) return P1;
  return ToFloat(P1 + CVector3::Normalize(P2 - P1) * static_cast<double>(W * d1 / (d1 + d2)));
}

void CBot::FindCushionAim(const CBall& ball) {
  const auto& cp = cushionPoints;
  const CBall& cueBall = Pool->BallList[kCueBall];
  for (int id = 0; id < 4; ++id) {
    CVector3 R = GetReflexPoint(id, ball);
    bool onStretch = (cp[0].x <= R.x && R.x <= cp[4].x) || (cp[5].x <= R.x && R.x <= cp[6].x) ||
                     (cp[7].y <= R.y && R.y <= cp[2].y);
    // Both legs are tested outwards from the cushion point. The first cushion that passes ends the
    // search, so a ball adds one bank aim at most.
    if (onStretch && CanDirectlyHitBall(CVector3::Normalize(ball.Position - R), ball, R) &&
        CanDirectlyHitBall(CVector3::Normalize(cueBall.Position - R), cueBall, R)) {
      Log("CushionBall:" + ball.Position.ToString());
      cushionAimList.push_back(CVector3::Normalize(R - cueBall.Position));
      return;
    }
  }
}

// Tries each kind of shot only when the better kinds gave nothing, and returns a zero vector when
// all fail. The flags and distances it leaves behind select the force rule in Shoot.
CVector3 CBot::Search() {
  hideBall = hitCushion = false;
  cantDirectToHoleList.clear();
  const CVector3& C = Pool->BallList[kCueBall].Position;
  std::vector<const CBall*> legal = GetAllLegalBalls();
  std::vector<AimInfo> candidates;
  for (const CBall* b : legal) {
    std::vector<AimInfo> aims = AimToTheHoles(*b);
    candidates.insert(candidates.end(), aims.begin(), aims.end());
  }
  if (!candidates.empty()) {
    const AimInfo* best = &candidates[0];
    for (const AimInfo& a : candidates)
      if (a.Angle < best->Angle) best = &a;
    distanceToTarget = static_cast<float>(best->DistanceToBall0);
    float cut = best->Angle * 3.14159265f / 180.0f;
    // A thinner cut passes on less speed, so the distance is stretched: a 30 degree cut over 10
    // units counts as 15.
    distanceToHole = (std::sin(cut) + 1.0f) * static_cast<float>(best->DistanceToHole);
    Log("==> Shoot with aiming on Ball: " + std::to_string(best->BallId));
    return best->AimDirection;
  }
  // Among these the ball farthest from its pocket wins. distanceToHole is left alone, since the
  // hideBall branch of Shoot does not read it.
  if (!cantDirectToHoleList.empty()) {
    const AimInfo* best = &cantDirectToHoleList[0];
    for (const AimInfo& a : cantDirectToHoleList)
      if (a.DistanceToHole > best->DistanceToHole) best = &a;
    distanceToTarget = static_cast<float>(best->DistanceToBall0);
    hideBall = true;
    Log("==> Shoot with aiming on Ball Can't Hole: " + std::to_string(best->BallId));
    return best->AimDirection;
  }
  if (!legal.empty()) {
    Log("HitRandom Ball!");
    const CBall* b = legal[Rand(0, static_cast<int>(legal.size()))];
    // Distances of this ball itself, never those of an earlier turn's candidate (which would be 0
    // before the first aimed shot and give a shot of force 0).
    distanceToTarget = static_cast<float>((b->Position - C).magnitude());
    distanceToHole = 0;
    return CVector3::Normalize(b->Position - C);
  }
  cushionAimList.clear();
  for (int id = 1; id < kBallCount; ++id)
    if (!Pool->CheckBallInPocket(id) && IsLegalBall(targetId_, id)) FindCushionAim(Pool->BallList[id]);
  if (cushionAimList.empty()) return {0, 0, 0};
  hitCushion = true;
  Log("HitCushion!");
  return cushionAimList[Rand(0, static_cast<int>(cushionAimList.size()))];
}

void CBot::CalculateShoot(const CPoolClient& client) {
  if (!Pool) return;
  targetId_ = client.TargetId;
  shootInfo_ = client.ShootInfo;
  // Search reads targetId_, so the client's values have to be copied first.
  Direction = Search();
  phase_ = Phase::WaitShoot;
  timer_ = 0.1;
}

void CBot::SimulatorRotateCue(const CVector3& direction) {
  CCue& cue = Pool->Cue;
  SimulatorRotateCue(CVector3::SignedAngle(cue.GetCurrentDirection(), direction, {0, 0, 1}));
}

void CBot::SimulatorRotateCue(double angle) { Pool->Cue.SetRotate(Pool->Cue.Angle + angle, true); }

void CBot::Shoot() {
  CCue& cue = Pool->Cue;
  // Recorded before a random direction replaces the zero vector, because the force rule below
  // still has to tell the two apart.
  searchFound_ = Direction != CVector3(0, 0, 0);
  if (!searchFound_) {
    Log("==> Shoot randomly");
    int a = Rand(-100, 100);
    int b = Rand(-100, 100);
    Direction = CVector3::Normalize({a * 0.01, b * 0.01, cue.GetCurrentDirection().z});
  }
  cueRotation_ = cue.Angle + CVector3::SignedAngle(cue.GetCurrentDirection(), Direction, {0, 0, 1});
  ForceLevel = shootInfo_.ForceLevel;
  MaxForce = shootInfo_.MaxForce;
  MinForce = shootInfo_.MinForce;
  const double L = (cushionPoints[7] - cushionPoints[2]).magnitude();
  double f = 1;
  // A blocked pot as far away as L gets 0.7 to 0.9 of the range, never below 0.25. Otherwise a
  // total distance of L / 2 gives 0.5 to 0.6. Banks, random directions and blocked pots at level 0
  // keep f = 1.
  if (hideBall) {
    if (botLevel > 0) f = std::max(distanceToTarget / L * 0.1 * Rand(7, 10), 0.25);
  } else if (searchFound_ && !hitCushion) {
    f = (distanceToTarget + distanceToHole) / L * 0.1 * Rand(10, 13);
  }
  Force = std::min(f, 1.0) * (MinForce + (MaxForce - MinForce) * (ForceLevel / 10));
  Log("Force:" + std::to_string(Force));
  // The three skews add up to zero, so the cue ends on cueRotation_ once each turn has settled: a
  // = 2, b = 5 gives -0.5, 1.25 and -0.75 degrees.
  int a = Rand(2, 4), b = Rand(4, 6);
  if (Rand(0, 2) != 0) skews_ = {-a / 4.0f, b / 4.0f, (a - b) / 4.0f};
  else skews_ = {a / 4.0f, -b / 4.0f, (b - a) / 4.0f};
  cue.SetRotate(cueRotation_ + skews_[0], true);
  phase_ = Phase::Wiggle1;
  timer_ = 1;
}

// Runs one phase per call at most, and time left over from a long frame is dropped. From
// CalculateShoot to the strike the timers add up to 0.1 + 4 * 1 = 4.1 s.
void CBot::Update(double dt, double frameDt) {
  if (phase_ == Phase::Idle || !Pool) return;
  timer_ -= dt;
  if (timer_ > 0) return;
  switch (phase_) {
    case Phase::WaitShoot:
      Shoot();
      break;
    case Phase::Wiggle1:
      SimulatorRotateCue(static_cast<double>(skews_[1]));
      phase_ = Phase::Wiggle2;
      timer_ = 1;
      break;
    case Phase::Wiggle2:
      SimulatorRotateCue(static_cast<double>(skews_[2]));
      phase_ = Phase::Charge;
      timer_ = 1;
      break;
    case Phase::Charge:
      Pool->Cue.SetCharge(Force / MaxForce);
      phase_ = Phase::Strike;
      timer_ = 1;
      break;
    case Phase::Strike:
      phase_ = Phase::Idle;
      // A table that left aiming meanwhile (a new rack, a game over) takes no stale shot.
      if (Pool->PoolState != CPool::EPoolState::CueRotate) break;
      // The force must follow in the same call: a fixed step that finds the table Moving with
      // every ball at rest ends the shot.
      Pool->SetTableState(CPool::EPoolState::Moving);
      // Uses the searched Direction, not the drawn cue, so the wiggles have no effect on the shot.
      Pool->Shoot(CVector3::Normalize(Direction) * Force, frameDt);
      break;
    default:
      phase_ = Phase::Idle;
      break;
  }
}

}  // namespace twelve::pool
