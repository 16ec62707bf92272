// Double-precision 3D vector for the table simulations: exact equality, a 1e-5 normalisation floor.
#pragma once

#include <concepts>
#include <type_traits>
#include <cstdint>
#include <string>

namespace twelve {

struct CVector2;

// Any single-precision 3D vector of the platform (x, y, z floats) widens into a CVector3.
template <typename V>
concept FloatVector3 = requires(const V& v) {
  { v.x } -> std::convertible_to<float>;
  { v.y } -> std::convertible_to<float>;
  { v.z } -> std::convertible_to<float>;
} && std::same_as<std::remove_cvref_t<decltype(V::x)>, float>;

// A single-precision 2D vector of the platform (x, y floats, no z).
template <typename V>
concept FloatVector2 = requires(const V& v) {
  { v.x } -> std::convertible_to<float>;
  { v.y } -> std::convertible_to<float>;
} && std::same_as<std::remove_cvref_t<decltype(V::x)>, float>;

struct CVector3 {
  static constexpr double kEpsilon = 1e-05;
  static constexpr double kEpsilonNormalSqrt = 1e-15;

  double x = 0, y = 0, z = 0;

  constexpr CVector3() = default;
  constexpr CVector3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  CVector3(const CVector2& v);  // NOLINT: z = 0, implicit like the library's other conversions
  template <FloatVector3 V>
  CVector3(const V& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: widening from the platform's vector
  template <FloatVector2 V>
    requires(!FloatVector3<V>)
  CVector3(const V& v) : x(v.x), y(v.y), z(0) {}  // NOLINT: widening, z = 0

  void Set(const CVector3& v) { *this = v; }
  void Set(double x_, double y_, double z_) { x = x_; y = y_; z = z_; }

  constexpr CVector3 operator+(const CVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr CVector3 operator-(const CVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr CVector3 operator-() const { return {-x, -y, -z}; }
  constexpr CVector3 operator*(double d) const { return {x * d, y * d, z * d}; }
  constexpr CVector3 operator/(double d) const { return {x / d, y / d, z / d}; }
  CVector3& operator+=(const CVector3& o) { return *this = *this + o; }
  CVector3& operator-=(const CVector3& o) { return *this = *this - o; }

  // Exact component comparison: a velocity moves exactly when it is not (0, 0, 0).
  constexpr bool operator==(const CVector3& o) const { return x == o.x && y == o.y && z == o.z; }
  constexpr bool operator!=(const CVector3& o) const { return !(*this == o); }

  double magnitude() const;
  constexpr double sqrMagnitude() const { return x * x + y * y + z * z; }
  CVector3 normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  static double Magnitude(const CVector3& v) { return v.magnitude(); }
  static constexpr double SqrMagnitude(const CVector3& v) { return v.sqrMagnitude(); }
  static CVector3 Normalize(const CVector3& v);
  static constexpr double Dot(const CVector3& a, const CVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr CVector3 Cross(const CVector3& a, const CVector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Unsigned angle in degrees; 0 when either vector is (near) zero.
  static double Angle(const CVector3& from, const CVector3& to);
  // Angle times the sign of Dot(axis, Cross(from, to)): 0 for parallel and for opposite vectors.
  static double SignedAngle(const CVector3& from, const CVector3& to, const CVector3& axis);

  static constexpr CVector3 forward() { return {0, 0, 1}; }
  static constexpr CVector3 zero() { return {0, 0, 0}; }
  static constexpr CVector3 right() { return {1, 0, 0}; }

  std::string ToString() const;
  bool Equals(const CVector3& other) const;  // like ==, but NaN equals NaN
  int32_t GetHashCode() const;
};

constexpr CVector3 operator*(double d, const CVector3& v) { return v * d; }

}  // namespace twelve
