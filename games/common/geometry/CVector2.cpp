// CVector2: lengths, the normalisation floor and angles.
#include "games/common/geometry/CVector2.h"

#include <cmath>

#include "games/common/geometry/DoubleHash.h"
#include "games/common/geometry/VectorAngle.h"

namespace twelve {

// Supplies the 2D vector's length, in-place normalisation and angles in degrees, along with a
// NaN-aware equality and the hash that agrees with it.
double CVector2::magnitude() const { return std::sqrt(x * x + y * y); }

void CVector2::Normalize() {
  double m = magnitude();
  // A NaN length fails this comparison too, so such a vector also ends up as zero.
  if (m > 1e-05) {
    x /= m;
    y /= m;
  } else {
    x = y = 0;
  }
}

double CVector2::Angle(const CVector2& from, const CVector2& to) {
  return detail::AngleDegrees(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

// The 2D cross product gives the sign: (1, 0) to (0, 1) yields 90, and the reverse yields -90.
double CVector2::SignedAngle(const CVector2& from, const CVector2& to) {
  return Angle(from, to) * detail::Sign(from.x * to.y - from.y * to.x);
}

bool CVector2::Equals(const CVector2& o) const {
  return detail::SameComponent(x, o.x) && detail::SameComponent(y, o.y);
}

int32_t CVector2::GetHashCode() const { return detail::HashDouble(x) ^ detail::Shl(detail::HashDouble(y), 2); }

}  // namespace twelve
