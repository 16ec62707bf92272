// CCommon: angle, distance, segment and circle crossings, money text.
#include "games/common/geometry/CCommon.h"

#include <cmath>
#include <cstdint>

namespace twelve {

double CCommon::GetAngle(const CVector3& v1, const CVector3& v2) { return CVector3::Angle(v1, v2) * Deg2Rad; }

// The cross product's length is the distance times the direction's length, so the direction must
// have length 1. Direction (1,0,0) and offset (3,4,0) give 4.
double CCommon::GetDistance(const CVector3& Point, const CRay& ray) {
  return CVector3::Cross(ray.direction, Point - ray.origin).magnitude();
}

// Solves p1 + t*d1 = p3 + u*d2. For (0,0)-(4,0) and (2,-1)-(2,3), den is -16, t is 0.5 and u is
// 0.25, so they cross at (2,0).
bool CCommon::CheckLineSegmentIntersection(const CVector2& p1, const CVector2& p2, const CVector2& p3,
                                           const CVector2& p4, CVector2& intersection) {
  CVector2 d1 = p2 - p1;
  CVector2 d2 = p4 - p3;
  double den = d1.y * d2.x - d1.x * d2.y;
  double t = ((p1.x - p3.x) * d2.y + (p3.y - p1.y) * d2.x) / den;
  if (std::isinf(t)) return false;
  intersection = CVector2(p1.x + t * d1.x, p1.y + t * d1.y);
  // Negated so that NaN fails too: segments on one line give 0/0, which passes the isinf test, and
  // are reported as not crossing.
  if (!(t >= 0 && t <= 1)) return false;
  double u = (d1.y * (p3.x - p1.x) + d1.x * (p1.y - p3.y)) / -den;
  return u >= 0 && u <= 1;
}

void CCommon::CheckLineCircleIntersections(const CVector3& c, double r, const CVector3& point1,
                                           const CVector3& point2, std::vector<CVector3>& intersections) {
  intersections.clear();
  double dx = point2.x - point1.x;
  double dy = point2.y - point1.y;
  double A = dx * dx + dy * dy;
  // Coinciding points give no direction, and A is a divisor below.
  if (A <= 1e-7) return;
  double B = 2 * ((point1.x - c.x) * dx + (point1.y - c.y) * dy);
  double C = (point1.x - c.x) * (point1.x - c.x) + (point1.y - c.y) * (point1.y - c.y) - r * r;
  double D = B * B - 4 * A * C;
  // D exactly -1e-7 would take the square root of a negative number; it counts as no crossing.
  if (D <= -1e-7) return;
  if (D < 1e-7) {
    double t = -B / (2 * A);
    intersections.emplace_back(point1.x + t * dx, point1.y + t * dy, 0);
    return;
  }
  // Both entries are the first crossing: callers taking the first entry that passes see only it.
  double t = (-B - std::sqrt(D)) / (2 * A);
  CVector3 p(point1.x + t * dx, point1.y + t * dy, 0);
  intersections.push_back(p);
  intersections.push_back(p);
}

namespace {
// A comma follows a digit when a multiple of three digits remains: 1234567 gives "1,234,567".
// MoneyFormat's limit keeps -v from overflowing.
std::string Grouped(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    if ((n - 1 - i) % 3 == 0 && i != n - 1) out += ',';
  }
  return v < 0 ? "-" + out : out;
}
}  // namespace

std::string CCommon::MoneyFormat(double Money) {
  double a = std::floor(Money);
  // Casting a value outside the int64_t range is undefined, so such amounts, infinities and NaN
  // end here.
  if (!std::isfinite(a) || std::fabs(a) > 9e18) return "0";
  auto v = static_cast<int64_t>(a);
  // Millions go first, since they also divide by 1000: 2000000 gives "2M", 1500000 "1,500K". Zero
  // and negative amounts get no suffix: -2000 gives "-2,000".
  if (v > 0 && v % 1000000 == 0) return Grouped(v / 1000000) + "M";
  if (v > 0 && v % 1000 == 0) return Grouped(v / 1000) + "K";
  return Grouped(v);
}

}  // namespace twelve
