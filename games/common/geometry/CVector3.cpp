// CVector3: lengths, the normalisation floor, angles and the debug text.
#include "games/common/geometry/CVector3.h"

#include <charconv>
#include <cmath>

#include "games/common/geometry/CVector2.h"
#include "games/common/geometry/DoubleHash.h"
#include "games/common/geometry/VectorAngle.h"

namespace twelve {

// Lifts 2D vectors into the z = 0 plane and supplies the 3D vector's length, normalisation,
// angles, text form and NaN-aware equality with its matching hash.
CVector3::CVector3(const CVector2& v) : x(v.x), y(v.y), z(0) {}

double CVector3::magnitude() const { return std::sqrt(x * x + y * y + z * z); }

CVector3 CVector3::Normalize(const CVector3& v) {
  double m = v.magnitude();
  // The floor avoids dividing by a near-zero length; a NaN length also fails the test and gives
  // zero.
  return m > 1e-05 ? v / m : CVector3{0, 0, 0};
}

double CVector3::Angle(const CVector3& from, const CVector3& to) {
  return detail::AngleDegrees(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

// From (1, 0, 0) to (0, 1, 0) the cross product is (0, 0, 1), so axis (0, 0, 1) gives 90 and axis
// (0, 0, -1) gives -90.
double CVector3::SignedAngle(const CVector3& from, const CVector3& to, const CVector3& axis) {
  return Angle(from, to) * detail::Sign(Dot(axis, Cross(from, to)));
}

namespace {
// Without a format argument, to_chars writes the shortest text that reads back to the same double,
// regardless of locale; 64 characters are ample for it.
std::string Num(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string CVector3::ToString() const { return "[" + Num(x) + "," + Num(y) + "," + Num(z) + "]"; }

bool CVector3::Equals(const CVector3& o) const {
  return detail::SameComponent(x, o.x) && detail::SameComponent(y, o.y) && detail::SameComponent(z, o.z);
}

int32_t CVector3::GetHashCode() const {
  using namespace detail;
  return HashDouble(x) ^ Shl(HashDouble(y), 2) ^ Shr(HashDouble(z), 2);
}

}  // namespace twelve
