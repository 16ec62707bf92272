// CPool: table operations (states, rack, respots, queries) and the fixed-step simulation.
#include "games/pool/rules/CPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "games/common/geometry/CCommon.h"
#include "games/common/geometry/CQuaternion.h"
#include "games/common/geometry/CRay.h"

namespace twelve::pool {

namespace {

using BallState = CBall::BallState;

// Round half to even at two decimals, from the single-precision coordinate.
double RoundMarker(double v) {
  double widened = static_cast<double>(static_cast<float>(v));
  return std::nearbyint(widened * 100) / 100;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Squared distance between two points in the table plane.
double SqrDistance2D(const CVector3& a, const CVector3& b) {
  double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// True when a and b lie clearly on one side of the line through p and q, so segment a-b cannot cross
// segment p-q. The tolerance is far above the rounding of the crossing routine's own arithmetic, so
// skipping that routine here never changes its answer.
inline bool ClearlyOneSide(const CVector3& a, const CVector3& b, const CVector3& p, const CVector3& q) {
  constexpr double kTolerance = 1e-6;
  double dx = q.x - p.x, dy = q.y - p.y;
  double oa = dy * (a.x - p.x) - dx * (a.y - p.y);
  double ob = dy * (b.x - p.x) - dx * (b.y - p.y);
  return (oa > kTolerance && ob > kTolerance) || (oa < -kTolerance && ob < -kTolerance);
}

}  // namespace

CVector3 CPool::EdgeNormal(const CVector3& a, const CVector3& b) {
  return CVector3::Normalize(CVector3::Cross(b - a, {0, 0, 1}));
}

void CPool::Setup() {
  if (PoolMode != EPoolMode::Tutorial) {
    PositionList.clear();
    for (const CBall& b : BallList) PositionList.push_back(b.Position);
  }
  static constexpr int kMouths[kHoleCount][2] = {{37, 3}, {4, 9}, {10, 16}, {17, 23}, {24, 29}, {30, 36}};
  for (int i = 0; i < kHoleCount; ++i) {
    HoleSegmentList[i][0] = EdgeList[kMouths[i][0]];
    HoleSegmentList[i][1] = EdgeList[kMouths[i][1]];
  }
  for (int i = 0; i < kMarkerCount; ++i) PointList[i] = {RoundMarker(EdgeList[i].x), RoundMarker(EdgeList[i].y), 0};
  for (int i = 0; i < kMarkerCount - 1; ++i) {
    edgeNormal_[i] = EdgeNormal(PointList[i], PointList[i + 1]);
    offsetA_[i] = PointList[i] + edgeNormal_[i] * 0.5;
    offsetB_[i] = PointList[i + 1] + edgeNormal_[i] * 0.5;
  }
  for (int j = 0; j < kMarkerCount; ++j) {
    const CVector3& a = PointList[j];
    const CVector3& prev = j == 0 ? PointList[kMarkerCount - 2] : PointList[j - 1];
    const CVector3& next = j < kMarkerCount - 1 ? PointList[j + 1] : PointList[1];
    cornerN1_[j] = EdgeNormal(prev, a);
    cornerN2_[j] = EdgeNormal(a, next);
    cornerWedge_[j] = PreciseAngle(cornerN1_[j], cornerN2_[j]);
  }
  crossings_.reserve(4);
  // The playing surface with its pocket mouths: the cushion markers' bounds and a ball's width beyond.
  surfaceMin_ = surfaceMax_ = PointList[0];
  for (const CVector3& p : PointList) {
    surfaceMin_ = {std::min(surfaceMin_.x, p.x), std::min(surfaceMin_.y, p.y), 0};
    surfaceMax_ = {std::max(surfaceMax_.x, p.x), std::max(surfaceMax_.y, p.y), 0};
  }
  surfaceMin_ = surfaceMin_ - CVector3{1, 1, 0};
  surfaceMax_ = surfaceMax_ + CVector3{1, 1, 0};
}

// The angle between two vectors in the table plane, radians, to double precision.
double CPool::PreciseAngle(const CVector3& a, const CVector3& b) {
  return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
}

// --- Table side ---

void CPool::SetTableState(EPoolState state) {
  PoolState = state;
  if (state == EPoolState::None || state == EPoolState::Moving) {
    HideCue();
    HideHand();
    return;
  }
  ResetCue();
  ResetSpin();
  ResetForce();
  if (IsFirstShoot || IsShootFoul) ShowHand();
  else HideHand();
  switch (PoolMode) {
    case EPoolMode::Single1:
    case EPoolMode::Online:
      if (IsLocalPlayerTurn && IsLocalPlayerTurn()) ShowForceBar(false);
      break;
    case EPoolMode::Tutorial:
      break;
    default:
      ShowForceBar(false);
      break;
  }
}

void CPool::Reset() {
  switch (PoolMode) {
    case EPoolMode::Arcade:
      for (int i = 0; i < kBallCount && i < static_cast<int>(PositionList.size()); ++i)
        InitBall(i, PositionList[i].x, PositionList[i].y);
      SetTableState(EPoolState::CueRotate);
      break;
    case EPoolMode::Online:
      RackEightBall();
      SetTableState(EPoolState::None);
      break;
    case EPoolMode::Tutorial:
      InitBall(0, -10.1, -3.9);
      InitBall(1, 13, 4.26);
      SetTableState(EPoolState::CueRotate);
      break;
    case EPoolMode::Single1:
    case EPoolMode::Single2:
    case EPoolMode::Training:
      RackEightBall();
      SetTableState(EPoolState::CueRotate);
      break;
    default:  // Replay: neither a layout nor a table state
      break;
  }
  // After the table state: the hand icon above followed the flags from before the rack.
  IsFirstShoot = true;
  IsFirstFall = false;
  TargetId = kTargetOpen;
  Pocket.Reset();
  Force.Reset();
  BallsFall.clear();
  BallsInPocket.clear();
  PlaySound(EPoolSound::Rack, 1);
}

void CPool::RackEightBall() {
  InitBall(0, -7.45, -1.47);
  std::array<CVector3, 15> spots;
  int s = 0;
  for (int r = 0; r < 5; ++r) {
    for (int i = 0; i <= r; ++i) {
      int a = RandomRange(0, 11);
      int b = RandomRange(0, 11);
      spots[s++] = {r * 0.8833459118601273 + 7.45 + (a - 5) * 0.002, i * 1.02 - 1.47 - r * 0.51 + (b - 5) * 0.002, 0};
    }
  }
  std::array<int, 15> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int j = 0; j < 15; ++j) std::swap(numbers[j], numbers[RandomRange(0, 15)]);
  auto swapFirst = [&](auto pred, int spot) {
    auto it = std::find_if(numbers.begin(), numbers.end(), pred);
    if (it != numbers.end()) std::swap(*it, numbers[spot]);
  };
  swapFirst([](int n) { return n == 8; }, 4);
  swapFirst([](int n) { return n >= 1 && n <= 7; }, 10);
  swapFirst([](int n) { return n >= 9 && n <= 15; }, 14);
  for (int k = 0; k < 15; ++k) InitBall(numbers[k], spots[k].x, spots[k].y);
}

void CPool::RespotAlongCentreLine(int id, double startX, double stepX, double limitX) {
  CBall& ball = BallList[id];
  if (!CheckBallFall(id) || ball.IsAlive()) return;
  ball.State = BallState::Alive;
  ball.Reset();
  ball.Visible = true;
  Pocket.RemoveBall(id);
  // Back in play, so no longer pocketed: the computer would otherwise never aim at a respotted eight.
  std::erase(BallsInPocket, id);
  for (double x = startX; stepX < 0 ? x > limitX : x < limitX; x += stepX) {
    ball.SetPosition({x, -1.47, 0});
    if (!CheckOverlapBall(ball)) break;
  }
}

void CPool::RestoreBall0() { RespotAlongCentreLine(kCueBall, 0, -0.1, -14); }
void CPool::RestoreBall8() { RespotAlongCentreLine(kEightBall, 7.45, 0.1, 14); }

bool CPool::CheckOverlapBall(const CBall& ballCheck) const {
  for (const CBall& b : BallList)
    if (&b != &ballCheck && b.IsAlive() && (b.Position - ballCheck.Position).magnitude() <= 1.0) return true;
  return false;
}

bool CPool::CheckOverlapBall(int id, const CVector3& position) const {
  for (const CBall& b : BallList)
    if (b.Id != id && b.IsAlive() && (b.Position - position).magnitude() <= 1.0) return true;
  return false;
}

bool CPool::CheckBallFall(int id) const { return std::find(BallsFall.begin(), BallsFall.end(), id) != BallsFall.end(); }

bool CPool::HasBallFall() const {
  return std::any_of(BallsFall.begin(), BallsFall.end(), [](int id) { return id != kCueBall; });
}

bool CPool::CheckBallInPocket(int id) const {
  return std::find(BallsInPocket.begin(), BallsInPocket.end(), id) != BallsInPocket.end();
}

void CPool::SetBallPosition(int id, const CVector3& position) {
  if (id >= 0 && id < kBallCount) BallList[id].SetPosition(position);
}

void CPool::InitBall(int id, double x, double y) {
  if (id < 0 || id >= kBallCount) return;
  CBall& b = BallList[id];
  b.Visible = true;
  b.State = BallState::Alive;
  b.Reset();
  b.SetPosition({x, y, 0});
}

void CPool::ShowHand() {
  if (PoolMode == EPoolMode::Tutorial) {
    HandVisible = false;
    return;
  }
  HandVisible = true;
  HandPosition = BallList[kCueBall].Position + CVector3(0.63, -0.38, -2);
}

void CPool::ResetCue() {
  CueVisible = true;
  Cue.Reset(BallList[kCueBall].Position);
}

void CPool::ResetSpin() {
  Spin.Reset();
  IsBall0Curve = false;
}

const CHole* CPool::HoleOf(const CBall& ball) const {
  if (ball.HoleIndex < 0 || ball.HoleIndex >= kHoleCount) return nullptr;
  return &HoleList[ball.HoleIndex];
}

void CPool::BallInHandRect(bool beforeBreak, float& x, float& y, float& width, float& height) {
  x = -14.3f;
  y = -8.5f;
  width = beforeBreak ? 6.85f : 28.6f;
  height = 13.69f;
}

bool CPool::CanPlaceBall0(const CVector3& position) const {
  if (CheckOverlapBall(kCueBall, position)) return false;
  // A resting cue ball inside a capture radius would fall at once and could never be respotted.
  for (const CHole& h : HoleList)
    if (h.Captures(position)) return false;
  return true;
}

bool CPool::TapToAim(const CVector3& worldPoint) {
  const CBall& cueBall = BallList[kCueBall];
  for (const CBall& b : BallList) {
    float dx = static_cast<float>(worldPoint.x) - static_cast<float>(b.Position.x);
    float dy = static_cast<float>(worldPoint.y) - static_cast<float>(b.Position.y);
    if (std::sqrt(dx * dx + dy * dy) <= 0.5f) {
      CVector3 to = CVector3::Normalize(b.Position - cueBall.Position);
      Cue.SetRotate(Cue.Angle + CVector3::SignedAngle(Cue.GetCurrentDirection(), to, {0, 0, 1}), true);
      if (Events) Events->OnDebugLog("aim ball " + std::to_string(b.Id));
      return true;
    }
  }
  return false;
}

// --- Simulation ---

void CPool::Shoot(const CVector3& force, double /*frameDt*/) {
  StepCount = 0;
  // The shot's first sweep is a fixed step's, as every later one is: a frame's time would sweep a fast
  // cue ball past the cushions it then never meets.
  BallList[kCueBall].AddForce(force, FixedDeltaTime);
  BallsFall.clear();
  IsTouchBall = IsTouchCushion = false;
  TouchCushionBalls.clear();
  FirstTouchId = -1;
  TextDebug += "\nx = " + Num(force.x) + "\ny = " + Num(force.y);
}

bool CPool::HasBallMoving() const {
  return std::any_of(BallList.begin(), BallList.end(), [](const CBall& b) { return b.IsMoving(); });
}

void CPool::FixedUpdate() {
  FixedStep();
  Pocket.FixedStep(*this);
}

void CPool::FixedStep() {
  if (HasBallMoving() || PoolState != EPoolState::Moving) {
    CollisionDetection();
    for (CBall& b : BallList) b.Step(FixedDeltaTime);
    // Whatever let a ball through, the rack must still end: a ball off the table counts as pocketed.
    CatchBallsOffTheTable();
    ++StepCount;
    return;
  }
  SetTableState(EPoolState::None);
  if (OnFinishShoot) OnFinishShoot();
  IsFirstShoot = false;
  IsFirstFall = false;
}

void CPool::Capture(CBall& B, int hole) {
  B.Fall(hole, HoleList[hole], FixedDeltaTime);
  B.LastTouchBall = -1;
  Pocket.AddBall(B.Id);
  BallsFall.push_back(B.Id);
  if (B.Id != kCueBall) {
    if (TargetId == kTargetOpen && !IsFirstShoot) IsFirstFall = true;
    BallsInPocket.push_back(B.Id);
  }
}

void CPool::CatchBallsOffTheTable() {
  for (CBall& b : BallList) {
    if (!b.IsAlive()) continue;
    const CVector3& p = b.Position;
    if (p.x >= surfaceMin_.x && p.x <= surfaceMax_.x && p.y >= surfaceMin_.y && p.y <= surfaceMax_.y) continue;
    int nearest = 0;
    for (int h = 1; h < kHoleCount; ++h)
      if ((HoleList[h].Position - p).sqrMagnitude() < (HoleList[nearest].Position - p).sqrMagnitude()) nearest = h;
    if (Events)
      Events->OnDebugLog("ball " + std::to_string(b.Id) + " left the table at (" + Num(p.x) + ", " + Num(p.y) +
                         "); it counts as pocketed in pocket " + std::to_string(nearest));
    // Dropped into the pocket's middle, so it takes the usual way down to the rail.
    b.SetPosition(HoleList[nearest].Position);
    b.Velocity = {0, 0, 0};
    Capture(b, nearest);
  }
}

// One ball-to-ball contact of the pass: B (index c) strikes E (index k), k > c.
void CPool::BallContact(int c, int k) {
  const double dt = FixedDeltaTime;
  CBall& B = BallList[c];
  CBall& E = BallList[k];
  IsTouchBall = true;
  if (c == kCueBall && FirstTouchId == -1) FirstTouchId = k;
  B.LastTouchBall = E.Id;
  E.LastTouchBall = B.Id;
  const CVector3 vB = B.Velocity;
  const CVector3 vE = E.Velocity;
  const CVector3 r = vB - vE;
  const CVector3 d = E.Position - B.Position;
  CRay ray(B.Position, r);
  double h = CVector3::Cross(ray.direction, d).magnitude();
  double t = 0;
  double rLen = r.magnitude();
  if (rLen > 1e-4) {
    double A = std::fabs(d.sqrMagnitude() - h * h);
    double C = std::fabs(1 - h * h);
    t = (std::sqrt(A) - std::sqrt(C)) / rLen - 1e-4;
    if (t < 0) t = 0;
  }
  const CVector3 g = B.Position + vB * t;
  const CVector3 o = E.Position + vE * t;
  PlaySound(EPoolSound::Ball, std::min((vB.magnitude() + vE.magnitude()) * 0.5 / 40, 1.0));
  const double fb = B.Bouncing;
  const double fi = B.Inertial;
  if (vB != CVector3(0, 0, 0)) {
    CVector3 eB = CVector3::Normalize(o - g) * (std::cos(CCommon::GetAngle(o - g, vB)) * vB.magnitude());
    E.AddForce(eB * fb, dt);
    B.AddForce(-eB * fb + eB * fi, dt);
    if (c == kCueBall && !IsBall0Curve) {
      double spin = Cue.MinSpin + Cue.SpinLevel * (Cue.MaxSpin - Cue.MinSpin) / 11;
      CVector3 kick = (CQuaternion::AngleAxis(Spin.GetAngle(), {0, 0, 1}) * vB) * Spin.GetRatio() * spin;
      B.AddForce(kick, dt);
      IsBall0Curve = true;
    }
  }
  if (vE != CVector3(0, 0, 0)) {
    CVector3 eE = CVector3::Normalize(g - o) * (std::cos(CCommon::GetAngle(g - o, vE)) * vE.magnitude());
    B.AddForce(eE * fb, dt);
    E.AddForce(-eE * fb + eE * fi, dt);
  }
}

void CPool::CollisionDetection() {
  // The pass tests each pair once, at its first ball's turn; a velocity changed after that turn (a
  // later contact, a cushion) is remembered, so the pair can be tested again once the pass is over.
  std::array<int, kBallCount> changedAt;
  changedAt.fill(-1);
  for (int c = 0; c < kBallCount; ++c) {
    CBall& B = BallList[c];
    B.HasTouch = false;
    const CVector3 P = B.Position;

    if (B.IsAlive()) {
      for (int h = 0; h < kHoleCount; ++h) {
        const CHole& hole = HoleList[h];
        if (hole.Captures(P)) {
          Capture(B, h);
          break;
        }
      }
    }

    CVector3 cushionPos{0, 0, 0}, cushionVel{0, 0, 0}, cushionNormal{0, 0, 0};
    bool hasCushion = false;
    // A ball at rest touches no cushion; the tests below return at once for it.
    if (B.State != BallState::Pocket && B.IsMoving()) {
      const CVector3 back = B.NewPosition + CVector3::Normalize(B.Position - B.NewPosition) * 1000;
      for (int i = 0; i < kMarkerCount - 1; ++i) {
        CVector3 pos, vel;
        if (!TouchOffsetEdge(B, edgeNormal_[i], offsetA_[i], offsetB_[i], back, pos, vel)) continue;
        if (B.IsAlive()) {
          IsTouchCushion = true;
          B.HasTouch = true;
          if (B.Id != kCueBall) TouchCushionBalls.insert(B.Id);
          B.LastTouchBall = -1;
          PlaySound(EPoolSound::Cushion, std::min(B.Velocity.magnitude() / 10, 1.0));
          cushionPos = pos;
          cushionVel = vel;
          cushionNormal = edgeNormal_[i];
          hasCushion = true;
        }
        break;
      }
    }

    CVector3 cornerPos{0, 0, 0}, cornerVel{0, 0, 0}, cornerVertex{0, 0, 0}, cornerNormal{0, 0, 0};
    bool hasCorner = false;
    // A ball at rest never touches a corner. A contact point lies within the sweep length s of both ends
    // of the sweep, and a secant's crossing lies on the vertex's circle. A tangent's point (|D| < 1e-7)
    // lies off the circle by up to sqrt(0.25 + 2.5e-8 / A) with A the squared sweep in x and y, which
    // for a slow ball is well past 0.5. A vertex farther than s plus that from either end cannot be
    // touched: skipping the angle gate for it changes no result.
    if (B.IsMoving()) {
      const double sx = B.NewPosition.x - B.Position.x, sy = B.NewPosition.y - B.Position.y;
      const double A = sx * sx + sy * sy;
      const double pointReach = A > 1e-7 ? std::sqrt(0.25 + 2.5e-8 / A) : 0.75;
      const double reach = (B.Position - B.NewPosition).magnitude() + pointReach + 1e-3;
      const double reach2 = reach * reach;
      for (int j = 0; j < kMarkerCount; ++j) {
        const CVector3& a = PointList[j];
        if (SqrDistance2D(a, B.Position) > reach2 || SqrDistance2D(a, B.NewPosition) > reach2) continue;
        const CVector3& prev = j == 0 ? PointList[kMarkerCount - 2] : PointList[j - 1];
        const CVector3& next = j < kMarkerCount - 1 ? PointList[j + 1] : PointList[1];
        if (CVector3::Angle(prev - a, B.Position - a) + CVector3::Angle(next - a, B.Position - a) <= 180) continue;
        CVector3 pos, vel;
        if (!TouchCorner(B, a, cornerN1_[j], cornerN2_[j], cornerWedge_[j], pos, vel)) continue;
        B.LastTouchBall = -1;
        IsTouchCushion = true;
        B.HasTouch = true;
        PlaySound(EPoolSound::Cushion, std::min(B.Velocity.magnitude() / 20, 1.0));
        cornerPos = pos;
        cornerVel = vel;
        cornerVertex = a;
        cornerNormal = lastCornerNormal_;
        hasCorner = true;
        break;
      }
    }

    const CVector3 velocityBeforeContacts = B.Velocity;
    for (int k = c + 1; k < kBallCount; ++k) {
      CBall& E = BallList[k];
      if (!B.IsAlive() || !E.IsAlive() || !CheckBallTouchBall(B, E)) continue;
      BallContact(c, k);
      changedAt[c] = changedAt[k] = c;
    }

    // Cushion and corner results come after the contacts. When a contact of this pass changed the
    // ball's velocity, the rail reflects that velocity instead of the one from before the contact: taking
    // the earlier one would keep what the ball gave the other and its own speed as well, making energy.
    bool useCushion = hasCushion && (!hasCorner || (cornerVertex - cushionPos).magnitude() <
                                                       (cornerVertex - cornerPos).magnitude());
    auto reflectAfterContact = [&](const CVector3& railVelocity, const CVector3& normal) {
      if (B.Velocity == velocityBeforeContacts) return railVelocity;
      if (CVector3::Dot(B.Velocity, normal) >= 0) return B.Velocity;  // the contact already turned it away
      CVector2 reflected = CVector2::Reflect(B.Velocity, normal) * 0.95;
      return CVector3{reflected.x, reflected.y, 0};
    };
    if (useCushion) {
      B.SetPosition(cushionPos);
      B.Velocity = reflectAfterContact(cushionVel, cushionNormal);
      changedAt[c] = c;
    } else if (hasCorner) {
      B.SetPosition(cornerPos);
      B.Velocity = reflectAfterContact(cornerVel, cornerNormal);
      changedAt[c] = c;
    }
  }
  RetestChangedPairs(changedAt);
}

// Pairs whose velocities changed after the pair was tested (ball j hit by a later ball, or turned by a
// cushion, after ball i's turn) would otherwise go unmet until they rest inside each other. They are
// tested again, in the pass's order, until no new contact is found (a few rounds at most).
void CPool::RetestChangedPairs(std::array<int, kBallCount>& changedAt) {
  for (int round = 0; round < 4; ++round) {
    bool met = false;
    std::array<int, kBallCount> next = changedAt;
    for (int i = 0; i < kBallCount; ++i)
      for (int j = i + 1; j < kBallCount; ++j) {
        if (changedAt[i] < i && changedAt[j] < i) continue;  // nothing changed since the pair's test
        CBall& a = BallList[i];
        CBall& b = BallList[j];
        if (!a.IsAlive() || !b.IsAlive() || !CheckBallTouchBall(a, b)) continue;
        BallContact(i, j);
        next[i] = next[j] = kBallCount;  // both changed again: their pairs are tested in the next round
        met = true;
      }
    if (!met) return;
    changedAt = next;
  }
}

bool CPool::CheckBallTouchCushion(const CBall& ball, const CVector3& p1, const CVector3& p2, CVector3& newPosition,
                                  CVector3& newVelocity) const {
  const CVector3 n = EdgeNormal(p1, p2);
  const CVector3 back = ball.NewPosition + CVector3::Normalize(ball.Position - ball.NewPosition) * 1000;
  return TouchOffsetEdge(ball, n, p1 + n * 0.5, p2 + n * 0.5, back, newPosition, newVelocity);
}

bool CPool::TouchOffsetEdge(const CBall& ball, const CVector3& n, const CVector3& a, const CVector3& b,
                            const CVector3& back, CVector3& newPosition, CVector3& newVelocity) const {
  newPosition = newVelocity = {0, 0, 0};
  const CVector3& v = ball.Velocity;
  if (v == CVector3(0, 0, 0)) return false;
  const CVector3 sweep = ball.NewPosition - ball.Position;
  CVector2 hit;
  bool contact = !ClearlyOneSide(a, b, ball.Position, ball.NewPosition) &&
                 CCommon::CheckLineSegmentIntersection(a, b, ball.Position, ball.NewPosition, hit) &&
                 CVector3::Angle(n, sweep) >= 90;
  if (!contact) {
    // Already past the offset line, moving towards it and between the edge's ends: put back on it.
    contact = !ClearlyOneSide(a, b, ball.NewPosition, back) &&
              CCommon::CheckLineSegmentIntersection(a, b, ball.NewPosition, back, hit) &&
              CVector3::Angle(n, sweep) > 90 && CVector3::Angle(b - a, ball.Position - a) < 90 &&
              CVector3::Angle(a - b, ball.Position - b) < 90;
  }
  if (!contact) return false;
  CVector2 reflected = CVector2::Reflect(v, n) * 0.95;
  newVelocity = {reflected.x, reflected.y, 0};
  newPosition = CVector3(hit) - CVector3::Normalize(v) * 1e-5;
  return true;
}

bool CPool::CheckBallTouchCorner(CBall& ball, const CVector3& p, const CVector3& n1, const CVector3& n2,
                                 CVector3& newPosition, CVector3& newVelocity) {
  return TouchCorner(ball, p, n1, n2, PreciseAngle(n1, n2), newPosition, newVelocity);
}

bool CPool::TouchCorner(CBall& ball, const CVector3& p, const CVector3& n1, const CVector3& n2, double wedge,
                        CVector3& newPosition, CVector3& newVelocity) {
  newPosition = newVelocity = {0, 0, 0};
  const CVector3 v = ball.Velocity;
  if (v == CVector3(0, 0, 0)) return false;
  CCommon::CheckLineCircleIntersections(p, 0.5, ball.Position, ball.NewPosition, crossings_);
  const double s = (ball.Position - ball.NewPosition).magnitude();
  for (const CVector3& X : crossings_) {
    CVector3 nX = CVector3::Normalize(X - p);
    if ((X - ball.NewPosition).magnitude() > s || (X - ball.Position).magnitude() > s) continue;
    // In double precision: the vector angle's single-precision cosine is off by more than the tolerance
    // near a cushion's end, and a ball grazing it there went through the jaw and off the table.
    if (std::fabs(wedge - (PreciseAngle(n1, nX) + PreciseAngle(n2, nX))) >= 1e-5) continue;
    lastCornerNormal_ = nX;
    if (ball.IsAlive()) {
      newPosition = X - CVector3::Normalize(ball.NewPosition - ball.Position) * 1e-5;
      CVector2 reflected = CVector2::Reflect(v, nX) * 0.95;
      newVelocity = {reflected.x, reflected.y, 0};
      IsTouchCushion = true;
      if (ball.Id != kCueBall) TouchCushionBalls.insert(ball.Id);
      ball.LastTouchBall = -1;
      PlaySound(EPoolSound::Cushion, std::min(v.magnitude() / 10, 1.0));
    }
    // A ball out of play keeps the zero outputs and is put at (0, 0, 0) at rest.
    return true;
  }
  return false;
}

bool CPool::CheckBallTouchBall(const CBall& b1, const CBall& b2) {
  if (b1.LastTouchBall != -1 && b1.LastTouchBall == b2.Id && b2.LastTouchBall == b1.Id) return false;
  const CVector3 d = b2.Position - b1.Position;
  const CVector3 w = b2.Velocity - b1.Velocity;
  const CVector3 m = b2.NewPosition - b1.NewPosition;
  if (CVector3::Dot(d, w) >= 0) return false;
  if (m.sqrMagnitude() - 1 < 0) return true;
  CRay ray(d, w);
  double hd = CVector3::Cross(ray.direction, CVector3(0, 0, 0) - d).magnitude();
  return hd - 1 < 0 && std::sqrt(d.sqrMagnitude() - hd * hd) < (d - m).magnitude();
}

}  // namespace twelve::pool
