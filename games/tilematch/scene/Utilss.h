// A static toolbox of small helpers for the tile scene's components: chance, range and near-equality
// tests, degree trigonometry and angles, a quadratic solver, text trimming and byte conversions, time
// and cool-down texts, a list shuffle, maxima and minima, path and curve lengths, perpendiculars, the
// camera clamp, text measuring and a friends-list reader. Each contract is the line above it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/common/scene/PlatformRandom.h"
#include "platform/core/Math.h"

namespace twelve::tilematch {

class Utilss {
 public:
  // True with a chance of `percent` in 100: never at 0 or below, always at 100 or above.
  static bool IsPercent(float percent, common::RandomSource& random);
  // True when `value` lies in [min, max], the bounds taken in either order.
  static bool InRange(float value, float min, float max);
  // True when a and b differ by at most `epsilon`.
  static bool IsNearlyEqual(float a, float b, float epsilon = 0.0001f);

  static float SinDeg(float degrees);
  static float CosDeg(float degrees);
  // The angle between two directions in degrees, in [0, 180]; 0 when either is a zero vector.
  static float AngleBetween(Vec2 from, Vec2 to);
  // The turn from `from` to `to` in degrees, in (-180, 180], counter-clockwise positive; 0 for a zero vector.
  static float SignedAngle(Vec2 from, Vec2 to);

  struct QuadraticRoots {
    int count = 0;  // 0, 1 or 2 real roots; unused roots are 0
    float x1 = 0;   // the smaller root
    float x2 = 0;
  };
  // Real roots of a x^2 + b x + c = 0. A double root counts once; a = 0 solves b x + c = 0 (one root, or
  // none when b is 0 as well); a negative discriminant or a non-finite coefficient gives none.
  static QuadraticRoots SolveQuadratic(float a, float b, float c);

  // The text without white space (space, tab, line breaks) at either end.
  static std::string Trim(std::string_view text);
  // The first `maxChars` characters (UTF-8 code points, never split) followed by "..." when anything was cut.
  static std::string TrimToLength(std::string_view text, int maxChars);
  // The text's bytes, and text from bytes, copied as they are.
  static std::vector<uint8_t> StringToBytes(std::string_view text);
  static std::string BytesToString(const std::vector<uint8_t>& bytes);
  // A byte count for people: "512 B", "1.5 KB", "3.0 MB", "1.2 GB" (steps of 1024, one decimal rounded
  // to nearest); a negative count reads as 0 B.
  static std::string FormatBytes(long long bytes);

  // A duration rounded to the nearest second (halves up, negatives as 0): "mm:ss", from an hour "h:mm:ss".
  static std::string TimeText(float seconds);
  // What is left of a cool-down, rounded up so it reads 0 only once over: "12s", "4m 05s", "1h 05m".
  static std::string CoolDownText(float secondsLeft);

  // Shuffles the list in place, every order equally likely, drawing from `random`.
  template <class T>
  static void Shuffle(std::vector<T>& list, common::RandomSource& random) {
    for (size_t i = list.size(); i > 1; --i) {
      const int j = common::DrawInRange(&random, 0, static_cast<int>(i));
      std::swap(list[i - 1], list[static_cast<size_t>(j)]);
    }
  }
  // The same, on the app's shared seeded generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    common::PlatformRandom random;
    Shuffle(list, random);
  }

  // The largest and smallest value; `fallback` for an empty list.
  template <class T>
  static T Max(const std::vector<T>& values, T fallback = T{}) {
    const int i = IndexOfMax(values);
    return i < 0 ? fallback : values[static_cast<size_t>(i)];
  }
  template <class T>
  static T Min(const std::vector<T>& values, T fallback = T{}) {
    const int i = IndexOfMin(values);
    return i < 0 ? fallback : values[static_cast<size_t>(i)];
  }
  // The index of the first largest and smallest value; -1 for an empty list.
  template <class T>
  static int IndexOfMax(const std::vector<T>& values) {
    return IndexOfBest(values, [](const T& a, const T& b) { return a > b; });
  }
  template <class T>
  static int IndexOfMin(const std::vector<T>& values) {
    return IndexOfBest(values, [](const T& a, const T& b) { return a < b; });
  }

  // The length of the broken line through the points in order; 0 for fewer than two.
  static float PathLength(const std::vector<Vec3>& points);
  // The point at `t` (clamped to [0, 1]) of the cubic curve from p0 to p3 with the handles p1 and p2.
  static Vec3 CubicPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
  // The cubic curve's length, summed over `segments` straight pieces (at least 1).
  static float CubicLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segments = 32);

  // `v` turned a quarter turn counter-clockwise (-y, x), and clockwise (y, -x).
  static Vec2 Perpendicular(Vec2 v);
  static Vec2 PerpendicularClockwise(Vec2 v);
  // The foot of the perpendicular from `point` to the line through a and b; a when a and b coincide.
  static Vec2 PerpendicularFoot(Vec2 point, Vec2 a, Vec2 b);

  static constexpr float CAMERA_LIMIT = 5;
  // The camera position with x and y kept within +-CAMERA_LIMIT; z as it is.
  static Vec3 ClampCamera(Vec3 position);

  // The size in pixels of `text` at `fontSize`, laid out as the text renderer does (wrapped at
  // `maxWidth` when it is above 0).
  static Vec2 MeasureText(const std::string& text, float fontSize, int maxWidth = 0);

  struct FriendInfo {
    std::string id;
    std::string name;
    std::string picture;  // may be empty
  };
  // The friends of {"friends": [{"id": "..", "name": "..", "picture": ".."}]}, "picture" optional. A text
  // that is not such a document (not JSON, a field missing or of another type) gives none and a log line.
  static std::vector<FriendInfo> ReadFriends(std::string_view json);

 private:
  template <class T, class Better>
  static int IndexOfBest(const std::vector<T>& values, Better better) {
    int best = values.empty() ? -1 : 0;
    for (size_t i = 1; i < values.size(); ++i)
      if (better(values[i], values[static_cast<size_t>(best)])) best = static_cast<int>(i);
    return best;
  }
};

}  // namespace twelve::tilematch
