// CarromBot: the turn's timed chain, the target search, the power rule and the shown shot.
#include "games/carrom/rules/CarromBot.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/rules/CarromGameController.h"
#include "games/carrom/rules/ICarromEvents.h"
#include "games/common/geometry/CCommon.h"
#include "games/common/geometry/CRay.h"

namespace twelve::carrom {
namespace {

// Plays the computer's turn as a chain of timed phases that Update advances.
// CalculateShoot(client) starts it; after the opening turn and above level 0 the striker first
// slides to a drawn place, then FindBall searches from there and leaves its result in Direction,
// the two distances and hideBall. Shoot turns these into a force and a cue swing, and a second
// later Update hands the shot to the board. A zero Direction means no target and makes Shoot
// choose one. Setup must have filled the pocket segments before a search.
constexpr double kHalfPi = 1.5707963705062866;  // pi / 2 in single precision
constexpr double kSlideSeconds = 0.3;
constexpr double kCallDelay = 0.1;
constexpr double kAimSeconds = 1;

std::string Num(double v) {
  // %g writes six significant digits at most, so 32 bytes hold any double with its sign and
  // exponent.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

void CarromBot::Setup() {
  for (int i = 0; i < 4; ++i) {
    // The pairs start at index 5: i = 0 takes points 5 and 6, i = 3 takes 11 and 12, the last of
    // the 13.
    HoleSegmentList[i][0] = cushionPoints[5 + 2 * i];
    HoleSegmentList[i][1] = cushionPoints[6 + 2 * i];
  }
}

void CarromBot::Log(const std::string& line) const {
  if (Events) Events->OnDebugLog(line);
}

bool CarromBot::StillItsTurn() const {
  return Pool && Game && Pool->PoolMode == EPoolMode::Single1 && Game->Turn == 1 &&
         Pool->PoolState == CarromBoard::EPoolState::CueRotate;
}

void CarromBot::ClearForNewMatch() {
  Cancel();
  // The opening turn shoots without a search, so an old Direction left here would be fired again;
  // zero makes Shoot pick the opening direction.
  Direction = {0, 0, 0};
  hideBall = hitCushion = false;
  distanceToTarget = distanceToHole = 0;
  cantDirectToHoleList.clear();
  cushionAimList.clear();
}

void CarromBot::CalculateShoot(const CarromPlayer& client) {
  CarromClient = client;
  // The opening turn waits 0.1 s and goes straight to Shoot. Later turns search first: 0.1 + 0.1 s
  // of waits at level 0, and 0.3 s more for the slide above it. The 1 s of aiming comes on top.
  if (!Game || Game->CountTurn <= 1) {
    phase_ = Phase::WaitShoot;
    timer_ = kCallDelay;
    return;
  }
  if (botLevel <= 0) {
    phase_ = Phase::WaitFind;
    timer_ = kCallDelay;
    return;
  }
  // The slide has to come before the search, since all aims are measured from where the striker
  // then lies.
  slideFrom_ = 0.5f;
  slideTo_ = static_cast<float>(Uniform(0, 1));
  slideTime_ = 0;
  phase_ = Phase::Slide;
}

void CarromBot::Update(double dt) {
  if (phase_ == Phase::Idle) return;
  // Only the computer's own turn, while the board waits for its shot, may go on.
  if (!StillItsTurn()) {
    Cancel();
    return;
  }
  if (phase_ == Phase::Slide) {
    slideTime_ += dt;
    // Capped at 1 so a long frame can't overshoot: 0.4 s into the 0.3 s slide still gives exactly
    // slideTo_.
    double t = std::min(slideTime_ / kSlideSeconds, 1.0);
    Pool->MoveBall0(slideFrom_ + (slideTo_ - slideFrom_) * static_cast<float>(t), Game->Turn);
    if (t >= 1) {
      phase_ = Phase::WaitFind;
      timer_ = kCallDelay;
    }
    return;
  }
  timer_ -= dt;
  if (timer_ > 0) return;
  switch (phase_) {
    case Phase::WaitShoot:
      // Idle is set before the call because Shoot and FindBall set the next phase themselves; the
      // other order would wipe it and end the turn without a shot.
      phase_ = Phase::Idle;
      Shoot();
      break;
    case Phase::WaitFind:
      phase_ = Phase::Idle;
      FindBall();
      break;
    case Phase::Aim:
      phase_ = Phase::Idle;
      Pool->PoolState = CarromBoard::EPoolState::Moving;
      Pool->HideCue();
      // Uses the direction and force stored by Shoot, not the cue's own direction, which carries a
      // small skew.
      Pool->Shoot(CVector3::Normalize(shotDirection_) * shotForce_, dt);
      break;
    default:
      phase_ = Phase::Idle;
      break;
  }
}

void CarromBot::FindBall() {
  // A zero result is passed on too; Shoot then draws a direction, so the turn never stalls for
  // want of a target.
  Direction = CalculateShoot();
  phase_ = Phase::WaitShoot;
  timer_ = kCallDelay;
}

CVector3 CarromBot::CalculateShoot() {
  hideBall = hitCushion = false;
  if (!Pool) return {0, 0, 0};
  const CVector3 S = Pool->Striker().Position;
  std::vector<const CarromBall*> legal = GetAllLegalBalls();
  // AimToTheHoles appends to this list for each piece and pocket, so it is emptied once before the
  // loop.
  cantDirectToHoleList.clear();
  std::vector<AimInfoCarrom> aims;
  for (const CarromBall* b : legal)
    for (const AimInfoCarrom& a : AimToTheHoles(*b)) aims.push_back(a);
  auto list = [&](const char* head, auto ids) {
    if (ids.empty()) return;
    std::string line = head;
    for (int id : ids) line += std::to_string(id) + ", ";
    Log(line);
  };
  std::vector<int> legalIds, aimIds, cantIds;
  for (const CarromBall* b : legal) legalIds.push_back(b->Id);
  for (const AimInfoCarrom& a : aims) aimIds.push_back(a.BallId);
  for (const AimInfoCarrom& a : cantDirectToHoleList) cantIds.push_back(a.BallId);
  list("legalBall = ", legalIds);
  list("Aims = ", aimIds);
  list("cant = ", cantIds);

  if (!aims.empty()) {
    // The smallest cut angle is the straightest shot; on a tie the earlier entry stays.
    const AimInfoCarrom* best = &aims[0];
    for (const AimInfoCarrom& a : aims)
      if (a.Angle < best->Angle) best = &a;
    // A thinner hit passes on less speed, so the way to the pocket is stretched by 1 + sin(cut): 2
    // units at 30 degrees count as 3, at 0 degrees as 2.
    distanceToHole = static_cast<float>((std::sin(best->Angle * 3.141592653589793 / 180) + 1) * best->DistanceToHole);
    distanceToTarget = static_cast<float>(best->DistanceToBall0);
    Log("==> Shoot with aiming on Ball: " + std::to_string(best->BallId));
    return best->AimDirection;
  }
  Log("ko tìm được điểm ngắm nào cho bi vào lỗ");
  if (!cantDirectToHoleList.empty()) {
    // Here the entry farthest from its pocket wins; a piece may be listed once for each of the
    // four pockets.
    const AimInfoCarrom* best = &cantDirectToHoleList[0];
    for (const AimInfoCarrom& a : cantDirectToHoleList)
      if (a.DistanceToHole > best->DistanceToHole) best = &a;
    distanceToTarget = static_cast<float>(best->DistanceToBall0);
    // Selects the power rule in Shoot that leaves distanceToHole out, which this branch does not
    // set.
    hideBall = true;
    Log("==> Shoot with aiming on Ball Can't Hole: " + std::to_string(best->BallId));
    return best->AimDirection;
  }
  if (!legal.empty()) {
    Log("HitRandom Ball!");
    const CarromBall* b = legal[Rand(0, static_cast<int>(legal.size()))];
    // Distances of this piece itself, never those of an earlier aim (0 at a match's start, which
    // would give a shot of force 0).
    distanceToTarget = static_cast<float>((b->Position - S).magnitude());
    distanceToHole = 0;
    return CVector3::Normalize(b->Position - S);
  }
  cushionAimList.clear();
  return {0, 0, 0};
}

void CarromBot::Shoot() {
  if (!Pool || !StillItsTurn()) return;
  CarromCue& cue = Pool->Cue;
  bool randomShot = false;
  if (Direction == CVector3(0, 0, 0)) {
    Log("==> Shoot randomly");
    if (Game && Game->CountTurn == 1) {
      // With a z of 0 this normalizes to (0, -1, 0), straight down the board.
      Direction = CVector3::Normalize({0, static_cast<double>(-0.1f), cue.Direction.z});
    } else {
      int a = Rand(-100, 100);
      int b = Rand(-100, 100);
      Direction = CVector3::Normalize({static_cast<double>(a * 0.01f), static_cast<double>(b * 0.01f), cue.Direction.z});
    }
    randomShot = true;
  }
  // Drawn like the player's aim: the cue's picture points along its angle turned a quarter turn.
  double rot = CVector3::SignedAngle(cue.GetCurrentDirection(), Direction, {0, 0, 1});
  // SetRotate adds 90 degrees again, so they are taken off here. From Angle 0 to Direction (0, 1),
  // rot is 90, the result 0, and SetRotate(0) points along (0, 1).
  double cueRotation = cue.Angle + rot - 90;

  double L = ReferenceLength();
  // Keeps the ratios finite when cushion points 0 and 1 coincide, as they do until they are
  // filled.
  if (L <= 0) L = 1;
  double ratio;
  if (hideBall) {
    // Takes 0.7 to 0.9 of distance over L, at least 0.25. A distance of 5 with L = 10 gives 0.35
    // to 0.45, a force of 10.5 to 13.5 at the default 30.
    ratio = botLevel <= 0 ? 1 : std::max(0.25, static_cast<double>(static_cast<float>(distanceToTarget / L)) * 0.1 * Rand(7, 10));
  } else if (randomShot) {
    ratio = Uniform(0.5, 1);
  } else if (hitCushion) {
    ratio = 1;
  } else {
    // Rand's upper end is exclusive, so the factor is 1.0, 1.1 or 1.2. Distances 3 + 3 with L = 10
    // give 0.6 to 0.72, a force of 18 to 21.6 at the default 30.
    ratio = static_cast<float>((distanceToTarget + distanceToHole) / L * 0.1f * static_cast<float>(Rand(10, 13)));
  }
  Force = MinForce * std::min(ratio, 1.0);
  Log("Force:" + Num(Force));

  int a = Rand(2, 4);
  int b = Rand(4, 6);
  int c = Rand(0, 2);
  // Tilts the cue by 0.25, 0.5 or 0.75 degrees to either side. Only the picture is affected, as
  // the shot keeps the exact Direction.
  double skew = c != 0 ? (a - b) / 4.0 : (b - a) / 4.0;
  cue.SetRotate(cueRotation + skew, true);
  shotDirection_ = Direction;
  shotForce_ = Force;
  phase_ = Phase::Aim;
  timer_ = kAimSeconds;
}

bool CarromBot::IsLegalBall(int ballId) const {
  if (ballId == kQueenId) return true;
  if (!Pool || ballId < 1 || ballId > 18) return false;
  // The range test above must come first, as the id is turned into an index of BallList here.
  return CarromClient.Needs(ballId) && Pool->BallList[IndexOfId(ballId)].IsAlive();
}

std::vector<const CarromBall*> CarromBot::GetAllLegalBalls() const {
  std::vector<const CarromBall*> out;
  if (!Pool) return out;
  for (int i = 1; i < kBallCount; ++i) {
    const CarromBall& b = Pool->BallList[i];
    if (IsLegalBall(b.Id) && CanDirectlyHitBall(b)) out.push_back(&b);
  }
  return out;
}

bool CarromBot::CanDirectlyHitBall(const CarromBall& ball) const {
  const CVector3 S = Pool->Striker().Position;
  return CanDirectlyHitBall(CVector3::Normalize(ball.Position - S), ball, S);
}

// Sweeps a disc from startPoint along direction and tells whether this ball is the first one it
// touches. Also used from a pocket to see whether the piece's way there is free.
bool CarromBot::CanDirectlyHitBall(const CVector3& direction, const CarromBall& ball, const CVector3& startPoint) const {
  CRay ray;
  ray.origin = startPoint;
  ray.direction = direction;
  double best = std::numeric_limits<double>::max();
  int hit = -1;
  // The striker is left out unless it is the target itself; otherwise it would block its own path.
  for (int i = ball.Id == kStrikerId ? 0 : 1; i < kBallCount; ++i) {
    const CarromBall& disc = Pool->BallList[i];
    double h = CCommon::GetDistance(disc.Position, ray);
    double a = CCommon::GetAngle(direction, CVector3::Normalize(disc.Position - startPoint));
    double s = (disc.Position - startPoint).magnitude();
    if (h <= 0.62 && a < kHalfPi) {
      // Distance travelled until contact: up to the nearest point on the ray, less the half chord
      // (0.3844 is 0.62 squared). With s = 3 and h = 0 that is 3 - 0.62 = 2.38.
      double along = std::sqrt(s * s - h * h) - std::sqrt(0.3844 - h * h);
      if (along < best) {
        best = along;
        hit = disc.Id;
      }
    }
  }
  return hit == ball.Id;
}

std::vector<AimInfoCarrom> CarromBot::AimToTheHoles(const CarromBall& ball) {
  std::vector<AimInfoCarrom> out;
  const CVector3 S = Pool->Striker().Position;
  for (int i = 0; i < 4; ++i) {
    const CVector3 H = (HoleSegmentList[i][0] + HoleSegmentList[i][1]) / 2;
    const CVector3 u = CVector3::Normalize(ball.Position - H);
    double r = Uniform(botLevel - 4, 4 - botLevel);
    int k = Rand(0, 10);
    // The aim error shrinks with the level. At level 1, draws 4 to 9 of 0 to 9 blur the factor
    // within 1.85 to 2.15; from level 4 on k never exceeds the limit and the factor stays 2.
    double factor = k > 2 * botLevel + 1 ? 2 - static_cast<double>(static_cast<float>(r) * 0.05f) : 2;
    // Where the striker's centre must be at contact to push the piece at the pocket: on the far
    // side of it, 0.62 away when the factor is 2.
    const CVector3 G = ball.Position + u * 0.31 * factor;
    const CVector3 dir = CVector3::Normalize(G - S);
    const bool strikerLineClear = CanDirectlyHitBall(dir, ball, S);
    // Needs a free way from pocket to piece, a free way for the striker, and a contact point
    // nearer than the piece, so that the striker does not have to come from behind it.
    if (CanDirectlyHitBall(u, ball, H) && strikerLineClear && (G - S).magnitude() < (ball.Position - S).magnitude()) {
      float cut = static_cast<float>(CVector3::Angle(dir, CVector3::Normalize(H - ball.Position)));
      out.push_back({(ball.Position - H).magnitude(), (ball.Position - S).magnitude(), dir, ball.Id, cut});
    } else if (strikerLineClear) {
      cantDirectToHoleList.push_back({(ball.Position - H).magnitude(), (ball.Position - S).magnitude(), dir, ball.Id, 0});
    }
  }
  return out;
}

}  // namespace twelve::carrom
