// Double-precision 2D vector for the table simulations: exact equality, a 1e-5 normalisation floor.
#pragma once

#include <cstdint>

#include "games/common/geometry/CVector3.h"

namespace twelve {

struct CVector2 {
  static constexpr double kEpsilon = 1e-05;
  static constexpr double kEpsilonNormalSqrt = 1e-15;

  double x = 0, y = 0;

  constexpr CVector2() = default;
  constexpr CVector2(double x_, double y_) : x(x_), y(y_) {}
  constexpr CVector2(const CVector3& v) : x(v.x), y(v.y) {}  // NOLINT: drops z
  template <FloatVector2 V>
  CVector2(const V& v) : x(v.x), y(v.y) {}  // NOLINT: widening from the platform's vectors (z dropped)

  constexpr CVector2 operator+(const CVector2& o) const { return {x + o.x, y + o.y}; }
  constexpr CVector2 operator-(const CVector2& o) const { return {x - o.x, y - o.y}; }
  constexpr CVector2 operator*(const CVector2& o) const { return {x * o.x, y * o.y}; }
  constexpr CVector2 operator/(const CVector2& o) const { return {x / o.x, y / o.y}; }
  constexpr CVector2 operator-() const { return {-x, -y}; }
  // A float operand widens to double first.
  constexpr CVector2 operator*(double d) const { return {x * d, y * d}; }
  constexpr CVector2 operator/(double d) const { return {x / d, y / d}; }

  constexpr bool operator==(const CVector2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const CVector2& o) const { return !(*this == o); }

  double magnitude() const;
  constexpr double sqrMagnitude() const { return x * x + y * y; }
  void Normalize();
  CVector2 normalized() const { CVector2 v = *this; v.Normalize(); return v; }

  static constexpr double Dot(const CVector2& a, const CVector2& b) { return a.x * b.x + a.y * b.y; }
  // The normal is not normalised here: callers pass a unit normal.
  static constexpr CVector2 Reflect(const CVector2& inDirection, const CVector2& inNormal) {
    double d = Dot(inDirection, inNormal);
    return {inDirection.x - (inNormal.x + inNormal.x) * d, inDirection.y - (inNormal.y + inNormal.y) * d};
  }
  static double Angle(const CVector2& from, const CVector2& to);
  // 0 for parallel and for exactly opposite vectors.
  static double SignedAngle(const CVector2& from, const CVector2& to);
  constexpr double Cross(const CVector2& v) const { return x * v.y - y * v.x; }

  static constexpr CVector2 zero() { return {0, 0}; }
  static constexpr CVector2 up() { return {0, 1}; }

  bool Equals(const CVector2& other) const;
  int32_t GetHashCode() const;
};

constexpr CVector2 operator*(double d, const CVector2& v) { return v * d; }

}  // namespace twelve
