/*
 * Steps vectors towards a target, reads hex colours and finds the shortest turn between angles.
 */
#include "platform/core/Math.h"

#include <cctype>

namespace twelve {

Vec2 Vec2::MoveTowards(Vec2 a, Vec2 b, float maxStep) {
  Vec2 d = b - a;
  float len = d.Length();
  // Returning b avoids overshooting; the zero test also prevents a division by zero when maxStep
  // is negative.
  if (len <= maxStep || len == 0) return b;
  return a + d / len * maxStep;
}

Vec3 Vec3::MoveTowards(Vec3 a, Vec3 b, float maxStep) {
  Vec3 d = b - a;
  float len = d.Length();
  if (len <= maxStep || len == 0) return b;
  return a + d / len * maxStep;
}

Color Color::Hex(const std::string& text) {
  std::string s = text;
  if (!s.empty() && s[0] == '#') s = s.substr(1);
  if (s.size() != 6 && s.size() != 8) return {1, 0, 1, 1};
  // Checked first because stoi would throw on a pair without hex digits.
  for (char ch : s)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return {1, 0, 1, 1};
  auto byte = [&](int i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
  return {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
}

namespace Mathf {
float DeltaAngle(float from, float to) {
  // From 10 to 350, 340 becomes -20; from 350 to 10, -340 wraps to 20.
  float d = Repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
}  // namespace Mathf

}  // namespace twelve
