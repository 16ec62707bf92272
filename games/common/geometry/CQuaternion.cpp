// CQuaternion: products, normalisation and the angle-axis construction.
#include "games/common/geometry/CQuaternion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "games/common/geometry/DoubleHash.h"
#include "games/common/geometry/VectorAngle.h"

namespace twelve {

// Implements double-precision rotations held as x, y, z, w. AngleAxis builds a unit quaternion
// through Normalize, and the two products then chain rotations or turn a vector without rescaling
// their operands. Equals and GetHashCode share the NaN and signed-zero rules of DoubleHash.h, so
// equal values hash alike, whereas Angle uses the looser dot-product test behind the == operator.
double CQuaternion::operator[](int index) const { return const_cast<CQuaternion&>(*this)[index]; }

double& CQuaternion::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Invalid CQuaternion index!");
  }
}

// For unit operands, (a * b) * p turns p by b first and then by a, so operand order matters.
CQuaternion CQuaternion::operator*(const CQuaternion& r) const {
  return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
          w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
}

// Applies the equivalent rotation matrix, which is a pure rotation only for a unit quaternion. For
// 90 degrees about z, z and w are both 0.7071, so zz and wz are 1 and (1, 0, 0) becomes (0, 1, 0).
CVector3 CQuaternion::operator*(const CVector3& p) const {
  double X = x * 2, Y = y * 2, Z = z * 2;
  double xx = x * X, yy = y * Y, zz = z * Z, xy = x * Y, xz = x * Z, yz = y * Z;
  double wx = w * X, wy = w * Y, wz = w * Z;
  return {(1 - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
          (xy + wz) * p.x + (1 - (xx + zz)) * p.y + (yz - wx) * p.z,
          (xz - wy) * p.x + (yz + wx) * p.y + (1 - (xx + yy)) * p.z};
}

double CQuaternion::Angle(const CQuaternion& a, const CQuaternion& b) {
  double d = Dot(a, b);
  // Rotations less than about 0.16 degrees apart report exactly 0. Below, the absolute value makes
  // q and -q count as one rotation, and the cap at 1 keeps rounding from pushing acos out of its
  // domain.
  if (IsEqualUsingDot(d)) return 0.0;
  return 2.0 * std::acos(std::min(std::fabs(d), 1.0)) * detail::kRad2Deg;
}

CQuaternion CQuaternion::Normalize(const CQuaternion& q) {
  double m = std::sqrt(Dot(q, q));
  if (m < kEpsilon) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

CQuaternion CQuaternion::AngleAxis(double angle, CVector3 axis) {
  // Catches only an exactly zero sum. A tiny axis that passes is zeroed by axis.Normalize(),
  // leaving w alone, which still means no rotation.
  if (axis.x * axis.x + axis.y * axis.y + axis.z * axis.z == 0.0) return identity();
  double h = angle * detail::kDeg2Rad * 0.5;
  axis.Normalize();
  double s = std::sin(h);
  return Normalize({axis.x * s, axis.y * s, axis.z * s, std::cos(h)});
}

// Moves each angle by at most one turn, with a margin of about 0.0057 degrees: -90 becomes 270,
// 359.999 becomes -0.001, and -0.001 stays as it is.
CVector3 CQuaternion::Internal_MakePositive(CVector3 euler) {
  const double n = -0.0001 * detail::kRad2Deg;
  const double p = 360.0 + n;
  auto fix = [&](double c) { return c < n ? c + 360.0 : (c > p ? c - 360.0 : c); };
  return {fix(euler.x), fix(euler.y), fix(euler.z)};
}

bool CQuaternion::Equals(const CQuaternion& o) const {
  using detail::SameComponent;
  return SameComponent(x, o.x) && SameComponent(y, o.y) && SameComponent(z, o.z) && SameComponent(w, o.w);
}

int32_t CQuaternion::GetHashCode() const {
  using namespace detail;
  return HashDouble(x) ^ Shl(HashDouble(y), 2) ^ Shr(HashDouble(z), 2) ^ Shr(HashDouble(w), 1);
}

}  // namespace twelve
