// Small value types shared by every layer: vectors, colours, rectangles and the usual scalar helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace twelve {

// A plain value type: the binary operators return new values, and only the compound assignments
// change the vector in place.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the components exactly, with no tolerance, so results of different calculations may
  // differ by rounding.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; enough for comparing lengths, as long as the limit is squared too.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing, so
  // callers cannot count on a unit length.
  Vec2 Normalized() const { float l = Length(); return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // Does not clamp t, unlike Mathf::Lerp: t = 1.5 lands half the distance beyond b.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static Vec2 MoveTowards(Vec2 a, Vec2 b, float maxStep);
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Together with the conversion below, this lets the two vector types mix without casts. A trip
  // through Vec2 loses z, which comes back as 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like a 2D engine's vectors
  constexpr operator Vec2() const { return {x, y}; }  // NOLINT
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const { float l = Length(); return l > 1e-5f ? *this / l : Vec3{}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec3 MoveTowards(Vec3 a, Vec3 b, float maxStep);
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// RGBA with components in 0..1.
struct Color {
  // A default colour is opaque white, which leaves another colour unchanged when multiplied with
  // it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Multiplies channel by channel, alpha included: two colours with alpha 0.5 give 0.25.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // "#RRGGBB" or "#RRGGBBAA"; a malformed text gives magenta so the mistake shows on screen.
  static Color Hex(const std::string& text);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x, y is the lower-left corner in world units, the upper-left in screen pixels.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the border shared by two adjoining rectangles is
  // in both. A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The upper limit is applied last, so if lo is greater than hi the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of dividing by zero. The ends may also run downwards: a = 10, b = 0, v
// = 2.5 gives -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float a, float b, float maxStep) {
  // With a step of 3, going from 0 to 10 gives 3, while from 8 the remaining 2 fits in the step
  // and the result is exactly 10.
  return std::fabs(b - a) <= maxStep ? b : a + (b > a ? maxStep : -maxStep);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
// floor rounds down, so negative values wrap upwards, which fmod would not do: t = -30 with length
// 360 gives -30 + 360 = 330. The length must not be zero.
inline float Repeat(float t, float length) { return t - std::floor(t / length) * length; }
// Rises to length and falls back over a period of twice the length. With length 3, t = 4 gives 3 -
// |4 - 3| = 2, and t = 6 wraps to 0.
inline float PingPong(float t, float length) { t = Repeat(t, length * 2); return length - std::fabs(t - length); }
// The tolerance is 1e-6 for values up to 1 in size and grows with the larger one beyond that: near
// 1000 it is about 0.001.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }
}  // namespace Mathf

}  // namespace twelve
