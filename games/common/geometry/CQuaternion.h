// Double-precision rotation: the table turns the cue ball's velocity by the spin angle with it.
#pragma once

#include <cstdint>

#include "games/common/geometry/CVector3.h"

namespace twelve {

struct CQuaternion {
  static constexpr double kEpsilon = 1e-06;

  double x = 0, y = 0, z = 0, w = 0;

  constexpr CQuaternion() = default;
  constexpr CQuaternion(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}
  void Set(double newX, double newY, double newZ, double newW) { x = newX; y = newY; z = newZ; w = newW; }
  static constexpr CQuaternion identity() { return {0, 0, 0, 1}; }

  // Index 0..3 is x, y, z, w; any other index throws std::out_of_range("Invalid CQuaternion index!").
  double operator[](int index) const;
  double& operator[](int index);

  // Hamilton product.
  CQuaternion operator*(const CQuaternion& rhs) const;
  // Rotates a point.
  CVector3 operator*(const CVector3& point) const;

  static constexpr double Dot(const CQuaternion& a, const CQuaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr bool IsEqualUsingDot(double dot) { return dot > 1.0 - kEpsilon; }
  bool operator==(const CQuaternion& o) const { return IsEqualUsingDot(Dot(*this, o)); }
  bool operator!=(const CQuaternion& o) const { return !(*this == o); }

  static double Angle(const CQuaternion& a, const CQuaternion& b);  // degrees
  static CQuaternion Normalize(const CQuaternion& q);
  void Normalize() { *this = Normalize(*this); }
  CQuaternion normalized() const { return Normalize(*this); }
  // angle in degrees; a zero axis gives the identity.
  static CQuaternion AngleAxis(double angle, CVector3 axis);
  static CVector3 Internal_MakePositive(CVector3 euler);

  bool Equals(const CQuaternion& other) const;
  int32_t GetHashCode() const;
};

}  // namespace twelve
