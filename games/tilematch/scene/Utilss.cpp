// The tile scene's static toolbox (see Utilss.h).
#include "games/tilematch/scene/Utilss.h"

#include <cmath>
#include <cstdio>

#include "games/common/rules/FormatUtil.h"
#include "platform/core/Log.h"
#include "platform/gfx/Graphics.h"
#include "platform/store/JsonDocument.h"

namespace twelve::tilematch {
namespace {

using common::FormatUtil::TwoDigits;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

bool Utilss::IsPercent(float percent, common::RandomSource& random) {
  // Both ends are answered before a number is drawn, so a certain outcome does not advance the
  // generator's sequence.
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  return random.Value() * 100 < percent;
}

bool Utilss::InRange(float value, float min, float max) {
  if (min > max) std::swap(min, max);
  return value >= min && value <= max;
}

bool Utilss::IsNearlyEqual(float a, float b, float epsilon) { return std::fabs(a - b) <= epsilon; }

float Utilss::SinDeg(float degrees) { return std::sin(degrees * Mathf::Deg2Rad); }
float Utilss::CosDeg(float degrees) { return std::cos(degrees * Mathf::Deg2Rad); }

float Utilss::AngleBetween(Vec2 from, Vec2 to) { return std::fabs(SignedAngle(from, to)); }

float Utilss::SignedAngle(Vec2 from, Vec2 to) {
  // A squared length below 1e-12 means a vector shorter than a millionth, whose direction would be
  // mostly rounding noise.
  if (from.SqrLength() < 1e-12f || to.SqrLength() < 1e-12f) return 0;
  const float cross = from.x * to.y - from.y * to.x;
  // Cross and dot both grow with the product of the two lengths, so atan2 needs no normalised
  // input. From (1, 0) to (0, 2) the cross is 2 and the dot 0, which gives 90.
  const float angle = std::atan2(cross, Vec2::Dot(from, to)) * Mathf::Rad2Deg;
  // A half turn can come out as -180 when the cross is negative zero or a tiny negative. Folding
  // it to 180 keeps one answer for opposite directions.
  return angle <= -180 ? 180 : angle;
}

Utilss::QuadraticRoots Utilss::SolveQuadratic(float a, float b, float c) {
  QuadraticRoots r;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return r;
  if (a == 0) {
    if (b == 0) return r;
    r.count = 1;
    // A single root is written to both fields.
    r.x1 = r.x2 = -c / b;
    return r;
  }
  // The product of two floats is exact in double and cannot overflow there, so the sign of the
  // discriminant can be relied on for far larger coefficients than in float.
  const double A = a, B = b, C = c;
  const double disc = B * B - 4 * A * C;
  if (disc < 0) return r;
  if (disc == 0) {
    r.count = 1;
    r.x1 = r.x2 = static_cast<float>(-B / (2 * A));
    return r;
  }
  // The form that never subtracts two close numbers, so the small root keeps its precision.
  const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
  // The roots multiply to C / A, so the second one follows from q by division. For x^2 - 5x + 6
  // the discriminant is 1, q is 3, and the roots 3 and 2 are then swapped into ascending order.
  double x1 = q / A, x2 = q == 0 ? -x1 : C / q;
  if (x1 > x2) std::swap(x1, x2);
  r.count = 2;
  r.x1 = static_cast<float>(x1);
  r.x2 = static_cast<float>(x2);
  return r;
}

std::string Utilss::Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string Utilss::TrimToLength(std::string_view text, int maxChars) {
  size_t at = 0;
  // Each pass keeps one whole character, so "héllo" cut to 2 stops at byte 3 and gives "hé...".
  // With maxChars at 0 or below nothing is kept, and a non-empty text becomes just the dots.
  for (int kept = 0; at < text.size() && kept < maxChars; ++kept) {
    ++at;  // past the lead byte, then past its continuation bytes
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  // A text of exactly maxChars characters ends here uncut. The dots come on top of maxChars, so a
  // cut text is up to three characters longer than the limit.
  if (at >= text.size()) return std::string(text);
  return std::string(text.substr(0, at)) + "...";
}

std::vector<uint8_t> Utilss::StringToBytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string Utilss::BytesToString(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string Utilss::FormatBytes(long long bytes) {
  if (bytes < 1024) return std::to_string(bytes < 0 ? 0 : bytes) + " B";
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
  // 1536 bytes give 1.5 and stay in KB. 1048575 bytes give 1023.999, which would round to 1024.0,
  // so they move up and read "1.0 MB".
  double v = static_cast<double>(bytes) / 1024;
  int unit = 0;
  // Moves up a unit also when the rounded figure would read 1024.0.
  while (unit < 3 && std::round(v * 10) / 10 >= 1024) v /= 1024, ++unit;
  char buf[32];
  // Counts past the last unit stay in TB. The largest long long reads "8388608.0 TB", well within
  // the buffer.
  std::snprintf(buf, sizeof buf, "%.1f %s", std::round(v * 10) / 10, kUnits[unit]);
  return buf;
}

std::string Utilss::TimeText(float seconds) {
  // The negated test also sends NaN to 0. The half is added in double because in float a value
  // just under 0.5 could round up to 1.
  const long long t = !(seconds > 0) ? 0 : static_cast<long long>(std::floor(static_cast<double>(seconds) + 0.5));
  // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, shown as "1:02:05".
  const long long h = t / 3600, m = t % 3600 / 60, s = t % 60;
  if (h > 0) return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  return TwoDigits(m) + ":" + TwoDigits(s);
}

std::string Utilss::CoolDownText(float secondsLeft) {
  // With 0.2 seconds left this gives 1, so the text does not reach "0s" while time remains.
  const long long t = !(secondsLeft > 0) ? 0 : static_cast<long long>(std::ceil(static_cast<double>(secondsLeft)));
  const long long h = t / 3600, m = t % 3600 / 60, s = t % 60;
  // From an hour on the seconds are dropped, not rounded: 3900 and 3959 both read "1h 05m".
  if (h > 0) return std::to_string(h) + "h " + TwoDigits(m) + "m";
  if (m > 0) return std::to_string(m) + "m " + TwoDigits(s) + "s";
  return std::to_string(s) + "s";
}

float Utilss::PathLength(const std::vector<Vec3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Vec3::Distance(points[i - 1], points[i]);
  return length;
}

Vec3 Utilss::CubicPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  t = Mathf::Clamp01(t);
  const float u = 1 - t;
  // The four weights add up to 1, so t = 0 gives p0 and t = 1 gives p3. At t = 0.5 they are 1/8,
  // 3/8, 3/8 and 1/8.
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

float Utilss::CubicLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segments) {
  segments = std::max(segments, 1);
  float length = 0;
  Vec3 previous = p0;
  for (int i = 1; i <= segments; ++i) {
    // Each piece is a chord, so the sum approaches the true length from below as segments grow.
    // The last step has t exactly 1 and ends on p3.
    const Vec3 next = CubicPoint(p0, p1, p2, p3, static_cast<float>(i) / segments);
    length += Vec3::Distance(previous, next);
    previous = next;
  }
  return length;
}

Vec2 Utilss::Perpendicular(Vec2 v) { return {-v.y, v.x}; }
Vec2 Utilss::PerpendicularClockwise(Vec2 v) { return {v.y, -v.x}; }

Vec2 Utilss::PerpendicularFoot(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 line = b - a;
  const float lengthSq = line.SqrLength();
  if (lengthSq < 1e-12f) return a;
  // The quotient is the fraction of the way from a to b and is not clamped, so the foot may lie
  // outside the segment. For a (0, 0), b (4, 0) and point (6, 3) it is 24 / 16 = 1.5, giving (6,
  // 0).
  return a + line * (Vec2::Dot(point - a, line) / lengthSq);
}

Vec3 Utilss::ClampCamera(Vec3 position) {
  position.x = Mathf::Clamp(position.x, -CAMERA_LIMIT, CAMERA_LIMIT);
  position.y = Mathf::Clamp(position.y, -CAMERA_LIMIT, CAMERA_LIMIT);
  return position;
}

Vec2 Utilss::MeasureText(const std::string& text, float fontSize, int maxWidth) {
  TextStyle style;
  style.size = fontSize;
  style.wrap = maxWidth > 0;
  // With rich text off, markup in the text is measured as plain characters.
  style.richText = false;
  return Graphics::MeasureText(text, style, std::max(maxWidth, 0));
}

std::vector<Utilss::FriendInfo> Utilss::ReadFriends(std::string_view json) {
  JsonDocument doc;
  std::vector<FriendInfo> friends;
  if (doc.Parse(json, "friends list")) {
    for (const JsonNode& f : doc.Root()["friends"].Elements())
      friends.push_back({f["id"].String(), f["name"].String(), f["picture"].StringOr("")});
  }
  // Errors are checked after the fields have been read, so one bad friend entry discards the whole
  // list, including those already collected.
  if (!doc.ok()) {
    Log::Warning(Log::Cat("friends list not read: ", doc.error()));
    return {};
  }
  return friends;
}

}  // namespace twelve::tilematch
