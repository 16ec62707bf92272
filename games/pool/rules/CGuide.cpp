// CGuide: the three distance tests and the guide's lines.
#include "games/pool/rules/CGuide.h"

#include <cmath>
#include <limits>

#include "games/common/geometry/CCommon.h"
#include "games/pool/rules/CPool.h"

namespace twelve::pool {

namespace {
constexpr double kHalfPiFloat = 1.5707963705062866;
double AngleFromX(const CVector3& v) { return -CVector3::SignedAngle(v, {1, 0, 0}, {0, 0, 1}); }
}  // namespace

// An id of -1 means no contact and is never legal.
bool CGuide::IsLegal(int id, int T) {
  if (id == -1 || (id >= 8 && T == kTargetSolids) || (id <= 8 && T == kTargetStripes)) return false;
  return T != kTargetEight || id == kEightBall;
}

// ballPos and ballId are written only when a ball is met, so the caller sets them beforehand. Ball
// 0 is skipped because the ray starts at it.
double CGuide::ColliseBall(const CPool& pool, const CRay& ray, CVector3& ballPos, int& ballId) {
  double best = std::numeric_limits<double>::max();
  bool found = false;
  for (int i = 1; i < kBallCount; ++i) {
    const CBall& b = pool.BallList[i];
    double h = CCommon::GetDistance(b.Position, ray);
    double g = CCommon::GetAngle(ray.direction, CVector3::Normalize(b.Position - ray.origin));
    double m = (b.Position - ray.origin).magnitude();
    if (h <= 1.0 && g < kHalfPiFloat) {
      double s = std::sqrt(m * m - h * h) - std::sqrt(1 - h * h);
      if (s < best) {
        best = s;
        ballPos = b.Position;
        ballId = b.Id;
        found = true;
      }
    }
  }
  return found ? best : -1;
}

double CGuide::ColliseLine(const CPool& pool, const CRay& ray) {
  double best = -1;
  const CVector3 far = ray.GetPoint(1000);
  for (int i = 1; i < CPool::kMarkerCount; ++i) {
    const CVector3& p = pool.EdgeList[i - 1];
    const CVector3& q = pool.EdgeList[i];
    CVector3 n = CPool::EdgeNormal(p, q);
    CVector2 hit;
    // Each edge is moved by the ball's radius along its normal, so the hit is where the cue ball's
    // centre stops, not where its rim touches.
    if (CCommon::CheckLineSegmentIntersection(p + n * 0.5, q + n * 0.5, ray.origin, far, hit)) {
      double d = (CVector3(hit) - ray.origin).magnitude();
      if (best < 0 || d < best) best = d;
    }
  }
  return best;
}

// Treats each marker as a circle of radius 0.5 around which the ball's centre cannot pass. A
// marker 5 along and 0.3 aside is met after 5 - 0.4 = 4.6.
double CGuide::ColliseCorner(const CPool& pool, const CRay& ray) {
  double nearest = std::numeric_limits<double>::max();
  double result = -1;
  for (const CVector3& P : pool.EdgeList) {
    double h = CVector3::Cross(ray.direction, P - ray.origin).magnitude();
    if (h > 0.5) continue;
    double g = CCommon::GetAngle(ray.direction, P - ray.origin);
    double m = (P - ray.origin).magnitude();
    if (m < nearest && g < CCommon::Deg2Rad * 90) {
      result = std::sqrt(m * m - h * h) - std::sqrt(0.25 - h * h);
      nearest = m;
    }
  }
  return result;
}

void CGuide::Update(const CPool& pool, int T) {
  // Switched off first, so only the legal-contact branch has to turn it on again.
  Aim3.Enabled = false;
  if (pool.PoolState != CPool::EPoolState::CueRotate) {
    GhostEnabled = Aim1.Enabled = Aim2.Enabled = Aim4.Enabled = false;
    return;
  }
  GhostEnabled = Aim1.Enabled = true;
  CRay ray(pool.BallList[kCueBall].Position, pool.Cue.GetCurrentDirection());
  CVector3 ballPos{0, 0, 0};
  int id = -1;
  double ball = ColliseBall(pool, ray, ballPos, id);
  double line = ColliseLine(pool, ray);
  double corner = ColliseCorner(pool, ray);
  // The nearest of the three hits wins, and -1 drops out through the > 0 tests. With no hit at all
  // the line runs 1000 units.
  double D = ball > 0 ? ball : 1000;
  if (line > 0 && line < D) D = line;
  if (corner > 0 && corner < D) D = corner;
  // D equals the ball distance only if no cushion or corner came nearer. id may be set even then,
  // which is why legal is used only together with this flag.
  IsColliseBall = std::fabs(D - ball) < 1e-5;
  if (IsColliseBall) ColliseBallId = id;
  CVector3 H = ray.GetPoint(D);
  GhostPosition = {H.x, H.y, 2};
  bool legal = IsLegal(id, T);

  CVector3 lifted(H.x, H.y, 2);
  double L = (ray.origin - lifted).magnitude();
  Aim1.Position = {(ray.origin.x + H.x) / 2, (ray.origin.y + H.y) / 2, 2.5};
  Aim1.Rotation = AngleFromX(ray.direction);
  Aim1.Width = (L - 1) / 5;
  Aim1.Height = 0.1;

  if (IsColliseBall && legal) {
    const CCue& cue = pool.Cue;
    CVector3 aim = CVector3::Normalize(ray.direction) * (cue.MinAim + cue.AimLevel * (cue.MaxAim - cue.MinAim) / 11);
    CVector3 u(ballPos.x - H.x, ballPos.y - H.y, 0);
    // Splits the aim vector: w, its part along the line of centres, is the object ball's path, and
    // the rest v is the cue ball's. A length of 2 at 60 degrees gives w = 1 and v about 1.73.
    CVector3 w = CVector3::Normalize(u) *
                 (std::cos(CCommon::GetAngle(CVector3::Normalize(aim), CVector3::Normalize(u))) * aim.magnitude());
    CVector3 v = aim - w;
    Aim2.Enabled = true;
    Aim2.Rotation = 180 - CVector3::SignedAngle(v, {1, 0, 0}, {0, 0, 1});
    Aim2.Width = v.magnitude();
    Aim2.Height = 0.2;
    // A line is placed by its middle, so it moves out by half its drawn length to start at the
    // ghost ball: width 2 is drawn 10 long, with its centre 5 away.
    CVector3 p2 = CVector3(H.x, H.y, 0) + CVector3::Normalize(v) * (v.magnitude() / 2 * 5);
    Aim2.Position = {p2.x, p2.y, 2.2};
    Aim3.Enabled = true;
    Aim3Index = id % 8;
    Aim3.Rotation = AngleFromX(w);
    Aim3.Width = w.magnitude();
    Aim3.Height = 0.2;
    CVector3 p3 = CVector3(ballPos.x, ballPos.y, 0) + CVector3::Normalize(w) * (w.magnitude() / 2 * 5);
    Aim3.Position = {p3.x, p3.y, 2.2};
    Aim4.Enabled = false;
  } else {
    Aim2.Enabled = false;
    Aim4.Enabled = IsColliseBall && !legal;
  }
}

}  // namespace twelve::pool
