// CarromBoard: set-up, placement and the fixed-step simulation.
#include "games/carrom/rules/CarromBoard.h"

#include <algorithm>
#include <cmath>

#include "games/common/geometry/CCommon.h"
#include "games/common/geometry/CRay.h"

namespace twelve::carrom {

namespace {

using BallState = CarromBall::BallState;

// Round half to even at two decimals, from the single-precision coordinate.
double RoundMarker(double v) {
  // Narrowing to float first makes the rounding start from the single-precision value: 4.6 becomes
  // about 4.5999999 and still rounds to 4.6.
  double widened = static_cast<double>(static_cast<float>(v));
  return std::nearbyint(widened * 100) / 100;
}

// The rack by BallList index (1 the queen at the centre, then two rings of pieces), single precision.
constexpr float kRack[kBallCount][2] = {
    {0, 0},          {0, 0},         {0, 0.66f},      {-0.57f, 0.99f}, {0.57f, 0.99f},
    {-0.57f, -0.33f}, {0.57f, -0.33f}, {-0.57f, -0.99f}, {0.57f, -0.99f}, {-1.14f, 0},
    {1.14f, 0},      {0, 1.32f},     {0, -0.66f},     {0, -1.32f},     {-0.57f, 0.33f},
    {0.57f, 0.33f},  {-1.14f, 0.66f}, {1.14f, 0.66f},  {-1.14f, -0.66f}, {1.14f, -0.66f}};

}  // namespace

// The unit vector to the right of the direction a to b. For the top cushion, running left to
// right, it is (0, -1, 0), which points into the board.
CVector3 CarromBoard::EdgeNormal(const CVector3& a, const CVector3& b) {
  return CVector3::Normalize(CVector3::Cross(b - a, {0, 0, 1}));
}

void CarromBoard::Setup() {
  for (int i = 0; i < kMarkerCount; ++i) PointList[i] = {RoundMarker(EdgeList[i].x), RoundMarker(EdgeList[i].y), 0};
  for (int i = 0; i < kMarkerCount - 1; ++i) {
    edgeNormal_[i] = EdgeNormal(PointList[i], PointList[i + 1]);
    // The cushion line is moved inwards by the disc radius, so a disc can be tested as a point:
    // the cushion at 4.6 stops centres at 4.29.
    offsetA_[i] = PointList[i] + edgeNormal_[i] * 0.31;
    offsetB_[i] = PointList[i + 1] + edgeNormal_[i] * 0.31;
  }
  for (int j = 0; j < kMarkerCount; ++j) {
    const CVector3& a = PointList[j];
    // Marker 4 repeats marker 0, so the neighbours step over the duplicate: marker 0 has 3 before
    // it, and marker 4 has 1 after it. Otherwise an edge of zero length would have no normal.
    cornerPrev_[j] = j == 0 ? PointList[kMarkerCount - 2] : PointList[j - 1];
    cornerNext_[j] = j < kMarkerCount - 1 ? PointList[j + 1] : PointList[1];
    cornerN1_[j] = EdgeNormal(cornerPrev_[j], a);
    cornerN2_[j] = EdgeNormal(a, cornerNext_[j]);
    // The angle between the two edge normals, a quarter turn at a square corner.
    // CheckBallTouchCorner uses it to tell whether a contact direction lies between them.
    cornerWedge_[j] = CCommon::GetAngle(cornerN1_[j], cornerN2_[j]);
  }
  crossings_.reserve(4);
}

// --- Set-up and placement ---

CVector3 CarromBoard::RackPosition(int index) {
  // The striker has no rack place, so index 0 gets the centre just as an index out of range does.
  if (index <= 0 || index >= kBallCount) return {0, 0, 0};
  return {static_cast<double>(kRack[index][0]), static_cast<double>(kRack[index][1]), 0};
}

// The discs are placed before ResetCue because the cue is reset to the striker's position.
void CarromBoard::Reset(int side) {
  InitBall(side);
  PoolState = EPoolState::CueRotate;
  ResetCue();
  IsFirstShoot = true;
  IsFirstFall = false;
  TargetId = -1;
  BallsFall.clear();
  BallsInPocket.clear();
  PlaySound(ECarromSound::Rack, 1);
}

void CarromBoard::InitBall(int side) {
  for (int i = 0; i < kBallCount; ++i) {
    CarromBall& b = BallList[i];
    b.Visible = true;
    b.State = BallState::Alive;
    b.HoleIndex = -1;
    b.Reset();
    b.SetPosition(i == kStrikerIndex ? CVector3(0, Baseline(side), 0) : RackPosition(i));
  }
}

void CarromBoard::MoveBall0(float ratio, int side) {
  // Maps the ratio onto the baseline: 0 gives -2.065, 0.5 gives 0 and 1 gives 2.065.
  float x = ratio < 0 ? -2.065f : std::min(ratio, 1.0f) * 4.13f - 2.065f;
  CarromBall& striker = Striker();
  striker.SetPosition({x, Baseline(side), 0});
  for (int i = 1; i < kBallCount; ++i) {
    CarromBall& b = BallList[i];
    CVector3 d = b.Position - striker.Position;
    // 0.62 is two disc radii, the distance between the centres of touching discs.
    if (d.magnitude() <= 0.62) {
      b.SetPosition(striker.Position + CVector3::Normalize(d) * 0.62);
      break;
    }
  }
}

void CarromBoard::PushAside(int placedIndex, int fromIndex) {
  const CVector3 placed = BallList[placedIndex].Position;
  for (int i = fromIndex; i < kBallCount; ++i) {
    if (i == placedIndex) continue;
    CarromBall& b = BallList[i];
    CVector3 d = b.Position - placed;
    // The disc moves out along the line of centres: one 0.5 away is shifted by 0.12. Distances are
    // checked against the placed disc only.
    if (d.magnitude() <= 0.62) b.SetPosition(placed + CVector3::Normalize(d) * 0.62);
  }
}

// The position is left to the caller, which must set it afterwards.
void CarromBoard::PutBack(CarromBall& ball) {
  ball.State = BallState::Alive;
  ball.Reset();
  ball.Visible = true;
}

void CarromBoard::PlaceStriker(int side) {
  Striker().SetPosition({0, Baseline(side), 0});
  PushAside(kStrikerIndex, 1);
}

bool CarromBoard::PlaceQueen() {
  CarromBall& queen = BallList[kQueenIndex];
  if (queen.IsAlive()) return false;
  PutBack(queen);
  // Without this CheckBallInPocket would still report the queen as pocketed.
  std::erase(BallsInPocket, kQueenId);
  queen.SetPosition({0, 0, 0});
  // Starting at index 2 pushes the pieces only and leaves the striker where it is.
  PushAside(kQueenIndex, 2);
  return true;
}

void CarromBoard::ResetCue() {
  CueVisible = true;
  Cue.Reset(Striker().Position);
  if (OnResetCue) OnResetCue();
}

bool CarromBoard::CheckBallFall(int id) const {
  return std::find(BallsFall.begin(), BallsFall.end(), id) != BallsFall.end();
}

bool CarromBoard::CheckBallInPocket(int id) const {
  return std::find(BallsInPocket.begin(), BallsInPocket.end(), id) != BallsInPocket.end();
}

// --- Simulation ---

void CarromBoard::Shoot(const CVector3& force, double dt) {
  StepCount = 0;
  Striker().AddForce(force, dt);
  // Per-shot records start afresh here, while BallsInPocket carries on until the next Reset.
  // PoolState is not changed, and FixedUpdate ends a shot only when it is Moving.
  BallsFall.clear();
  IsTouchBall = IsTouchCushion = false;
  TouchCushionBalls.clear();
  FirstTouchId = -1;
}

// Pocketed discs count as well, so a shot lasts until those have also stopped sliding.
bool CarromBoard::HasBallMoving() const {
  return std::any_of(BallList.begin(), BallList.end(), [](const CarromBall& b) { return b.IsMoving(); });
}

void CarromBoard::FixedUpdate() {
  if (HasBallMoving() || PoolState != EPoolState::Moving) {
    // Collisions are resolved on the segment from Position to NewPosition that the last Step or
    // AddForce left, and Step then advances the discs with the corrected velocities.
    CollisionDetection();
    for (CarromBall& b : BallList) b.Step(FixedDeltaTime);
    ++StepCount;
    return;
  }
  // The state and the cue are changed before the callback, so whatever the callback sets for the
  // next turn stands. Leaving Moving also keeps the callback from running again on the next step.
  PoolState = EPoolState::None;
  HideCue();
  if (OnFinishShoot) OnFinishShoot();
  // Cleared after the callback, which can therefore still read both flags for the shot just ended.
  IsFirstShoot = false;
  IsFirstFall = false;
}

void CarromBoard::CollisionDetection() {
  const double dt = FixedDeltaTime;
  for (int c = 0; c < kBallCount; ++c) {
    CarromBall& D = BallList[c];
    // Clears the mark of the previous pass; Step reads the new one once this pass is over.
    D.HasTouch = false;
    const CVector3 P = D.Position;

    if (D.IsAlive()) {
      for (int h = 0; h < kHoleCount; ++h) {
        // Capture is tested first, so a disc taken here is no longer alive and gets no cushion
        // bounce or disc contact in this pass.
        if (HoleList[h].Captures(P)) {
          D.Fall(h);
          D.LastTouchBall = -1;
          BallsFall.push_back(D.Id);
          // The striker is listed in BallsFall but not in BallsInPocket, which holds pieces and
          // the queen.
          if (D.Id != kStrikerId) {
            if (TargetId == -1 && !IsFirstShoot) IsFirstFall = true;
            BallsInPocket.push_back(D.Id);
          }
          break;
        }
      }
    }

    CVector3 cushionPos{0, 0, 0}, cushionVel{0, 0, 0};
    bool hasCushion = false;
    if (D.State != BallState::Pocket) {
      for (int i = 0; i < kMarkerCount - 1; ++i) {
        CVector3 pos, vel;
        if (!CheckBallTouchCushion(D, i, pos, vel)) continue;
        // A disc out of play that meets a cushion ends the search without a bounce.
        if (D.IsAlive()) {
          IsTouchCushion = true;
          D.HasTouch = true;
          if (D.Id != kStrikerId) TouchCushionBalls.insert(D.Id);
          D.LastTouchBall = -1;
          PlaySound(ECarromSound::Cushion, std::min(D.Velocity.magnitude() / 10, 1.0));
          cushionPos = pos;
          cushionVel = vel;
          hasCushion = true;
        }
        break;
      }
    }

    CVector3 cornerPos{0, 0, 0}, cornerVel{0, 0, 0}, cornerVertex{0, 0, 0};
    bool hasCorner = false;
    if (D.IsMoving()) {  // a disc at rest touches no corner
      for (int j = 0; j < kMarkerCount; ++j) {
        const CVector3& a = PointList[j];
        // Angles are in degrees. From inside a square corner the two add up to 90 and the corner
        // is skipped; a sum above 180 means the disc is well outside it.
        if (CVector3::Angle(cornerPrev_[j] - a, D.Position - a) + CVector3::Angle(cornerNext_[j] - a, D.Position - a) <=
            180)
          continue;
        CVector3 pos, vel;
        if (!CheckBallTouchCorner(D, j, pos, vel)) continue;
        D.LastTouchBall = -1;
        IsTouchCushion = true;
        D.HasTouch = true;
        PlaySound(ECarromSound::Cushion, std::min(D.Velocity.magnitude() / 20, 1.0));
        cornerPos = pos;
        cornerVel = vel;
        cornerVertex = a;
        hasCorner = true;
        break;
      }
    }

    // Each pair is visited once per pass. Velocities change at once, so later pairs see the
    // results of earlier ones and the order of BallList affects the outcome.
    for (int k = c + 1; k < kBallCount; ++k) {
      CarromBall& E = BallList[k];
      if (!D.IsAlive() || !E.IsAlive() || !CheckBallTouchBall(D, E)) continue;
      IsTouchBall = true;
      if (c == kStrikerIndex && FirstTouchId == -1) FirstTouchId = k;
      D.LastTouchBall = E.Id;
      E.LastTouchBall = D.Id;
      // Both velocities are copied before any impulse, so the two transfers below work from the
      // state before contact.
      const CVector3 vD = D.Velocity;
      const CVector3 vE = E.Velocity;
      const CVector3 r = vD - vE;
      const CVector3 d = E.Position - D.Position;
      CRay ray(D.Position, r);
      double h = CVector3::Cross(ray.direction, d).magnitude();
      double t = 0;
      double rLen = r.magnitude();
      if (rLen > 1e-4) {
        // The time until the centres are 0.62 apart (0.3844 is its square): distance to the
        // closest approach, less the half chord, over the relative speed. Head-on at distance 0.72
        // and relative speed 10 this is 0.1 / 10 = 0.01, less 1e-4. Discs that already overlap
        // give a negative time, taken as 0.
        t = (std::sqrt(std::fabs(d.sqrMagnitude() - h * h)) - std::sqrt(std::fabs(0.3844 - h * h))) / rLen - 1e-4;
        if (t < 0) t = 0;
      }
      // The centres at contact serve only to give the line of impact; the discs are not moved
      // there.
      const CVector3 g = D.Position + vD * t;
      const CVector3 o = E.Position + vE * t;
      PlaySound(ECarromSound::Ball, std::min((vD.magnitude() + vE.magnitude()) * 0.5 / 40, 1.0));
      // The lower-indexed disc's values serve both directions, so every striker contact uses the
      // striker's. At 0.82 and 0.18 the other disc gains 0.82 of the along-line velocity and the
      // striker keeps 1 + 0.18 - 0.82 = 0.36 of it.
      const double B = D.Bouncing;
      const double I = D.Inertial;
      if (vD != CVector3(0, 0, 0)) {
        // The part of the velocity along the line of centres; the sideways part stays with its
        // disc. The test for zero above avoids taking an angle to a vector without direction.
        CVector3 eD = CVector3::Normalize(o - g) * (std::cos(CCommon::GetAngle(o - g, vD)) * vD.magnitude());
        E.AddForce(eD * B, dt);
        D.AddForce(eD * (I - B), dt);
        // Once per board: the striker's first contact gives it its own velocity from before it once more.
        if (c == kStrikerIndex && !IsBall0Curve) {
          D.AddForce(vD, dt);
          IsBall0Curve = true;
        }
      }
      if (vE != CVector3(0, 0, 0)) {
        CVector3 eE = CVector3::Normalize(g - o) * (std::cos(CCommon::GetAngle(g - o, vE)) * vE.magnitude());
        D.AddForce(eE * B, dt);
        E.AddForce(eE * (I - B), dt);
      }
    }

    // Cushion and corner results come after the contacts and overwrite the velocity they gave.
    bool useCushion = hasCushion && (!hasCorner || (cornerVertex - cushionPos).magnitude() <
                                                       (cornerVertex - cornerPos).magnitude());
    // When both were hit, the result lying nearer to the corner point wins.
    if (useCushion) {
      // HasTouch is set by now, so the coming Step keeps the disc at this position.
      D.SetPosition(cushionPos);
      D.Velocity = cushionVel;
    } else if (hasCorner) {
      D.SetPosition(cornerPos);
      D.Velocity = cornerVel;
    }
  }
}

bool CarromBoard::CheckBallTouchCushion(const CarromBall& ball, int edge, CVector3& newPosition,
                                        CVector3& newVelocity) const {
  newPosition = newVelocity = {0, 0, 0};
  const CVector3& v = ball.Velocity;
  if (v == CVector3(0, 0, 0)) return false;
  const CVector3& n = edgeNormal_[edge];
  const CVector3& a = offsetA_[edge];
  const CVector3& b = offsetB_[edge];
  const CVector3 sweep = ball.NewPosition - ball.Position;
  CVector2 hit;
  // The centre must cross the offset line while not moving away from the cushion; an angle of 90
  // or more to the inward normal means moving along it or towards it.
  bool contact = CCommon::CheckLineSegmentIntersection(a, b, ball.Position, ball.NewPosition, hit) &&
                 CVector3::Angle(n, sweep) >= 90;
  if (!contact) {
    // Already past the offset line, moving towards it and between the edge's ends: put back on it.
    const CVector3 back = ball.NewPosition + CVector3::Normalize(ball.Position - ball.NewPosition) * 1000;
    // The path is extended 1000 units backwards to find the line behind the disc. The strict angle
    // test leaves out a disc sliding parallel to the cushion.
    contact = CCommon::CheckLineSegmentIntersection(a, b, ball.NewPosition, back, hit) &&
              CVector3::Angle(n, sweep) > 90 && CVector3::Angle(b - a, ball.Position - a) < 90 &&
              CVector3::Angle(a - b, ball.Position - b) < 90;
  }
  if (!contact) return false;
  // A bounce keeps 95 percent of the speed, so 10 becomes 9.5.
  CVector2 reflected = CVector2::Reflect(v, n) * 0.95;
  newVelocity = {reflected.x, reflected.y, 0};
  // Stopping 1e-5 short of the line lets the next sweep start from before it.
  newPosition = CVector3(hit) - CVector3::Normalize(v) * 1e-5;
  return true;
}

bool CarromBoard::CheckBallTouchCorner(CarromBall& ball, int corner, CVector3& newPosition, CVector3& newVelocity) {
  newPosition = newVelocity = {0, 0, 0};
  const CVector3 v = ball.Velocity;
  if (v == CVector3(0, 0, 0)) return false;
  const CVector3& p = PointList[corner];
  // The corner is treated as a circle of one disc radius around the marker, so the centre's path
  // can be tested as a line. The crossings buffer is reused between calls.
  CCommon::CheckLineCircleIntersections(p, 0.31, ball.Position, ball.NewPosition, crossings_);
  const double s = (ball.Position - ball.NewPosition).magnitude();
  for (const CVector3& X : crossings_) {
    CVector3 nX = CVector3::Normalize(X - p);
    // The crossings belong to the whole line. A point farther than the segment's length from
    // either end lies outside the swept part.
    if ((X - ball.NewPosition).magnitude() > s || (X - ball.Position).magnitude() > s) continue;
    // A direction between the two normals splits the wedge exactly: 30 and 60 degrees add up to
    // 90. At 20 and 110 the sum is 130, so the crossing belongs to an edge and not to the corner.
    if (std::fabs(cornerWedge_[corner] - (CCommon::GetAngle(cornerN1_[corner], nX) +
                                          CCommon::GetAngle(cornerN2_[corner], nX))) >= 1e-5)
      continue;
    if (ball.IsAlive()) {
      newPosition = X - CVector3::Normalize(ball.NewPosition - ball.Position) * 1e-5;
      CVector2 reflected = CVector2::Reflect(v, nX) * 0.95;
      newVelocity = {reflected.x, reflected.y, 0};
      IsTouchCushion = true;
      if (ball.Id != kStrikerId) TouchCushionBalls.insert(ball.Id);
      ball.LastTouchBall = -1;
      PlaySound(ECarromSound::Cushion, std::min(v.magnitude() / 10, 1.0));
    }
    // A disc out of play keeps the zero outputs and is put at the centre at rest.
    return true;
  }
  return false;
}

bool CarromBoard::CheckBallTouchBall(const CarromBall& D, const CarromBall& E) {
  const CVector3 d = E.Position - D.Position;
  const CVector3 w = E.Velocity - D.Velocity;
  const CVector3 m = E.NewPosition - D.NewPosition;
  // Discs that are moving apart or have no relative motion cannot collide, even when they overlap;
  // this keeps a pair that has just bounced from being hit again.
  if (CVector3::Dot(d, w) >= 0) return false;
  // They overlap at the end of the sweep; 0.3844 is 0.62 squared.
  if (m.sqrMagnitude() - 0.3844 < 0) return true;
  CRay ray(d, w);
  double h = CVector3::Cross(ray.direction, CVector3(0, 0, 0) - d).magnitude();
  // Catches discs that pass through each other within one step, since a disc at speed 30 covers
  // 0.6 in 0.02. The closest approach must be under 0.62 and be reached within the relative sweep.
  return h - 0.62 < 0 && std::sqrt(d.sqrMagnitude() - h * h) < (d - m).magnitude();
}

}  // namespace twelve::carrom
