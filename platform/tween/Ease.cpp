// The standard easing curves, plus spring and punch.
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace twelve {

namespace {

// Computes easing curves and maps their kinds to names and back. Evaluate settles the end points
// and out-of-range progress itself and passes only values strictly between 0 and 1 to Raw, whose
// formulas rely on that. One table, built on first use, serves the listing and both name lookups,
// so they cannot disagree.
constexpr double kPi = 3.14159265358979323846;

double PowIn(double t, int n) { return std::pow(t, n); }
double PowOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// The factor makes the halves meet in the middle: for n = 3 the first half approaches 4 * 0.125 =
// 0.5 and the second starts at 1 - 1 / 2 = 0.5.
double PowInOut(double t, int n) {
  return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness, each shifted to its own lowest point. The first reaches 1 at
// t = 1 / 2.75, as 7.5625 is 2.75 squared; the second dips to 0.75 at 1.5 / 2.75 and is back at 1
// at 2 / 2.75.
double BounceOut(double t) {
  const double n1 = 7.5625, d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) {
    t -= 1.5 / d1;
    return n1 * t * t + 0.75;
  }
  if (t < 2.5 / d1) {
    t -= 2.25 / d1;
    return n1 * t * t + 0.9375;
  }
  t -= 2.625 / d1;
  return n1 * t * t + 0.984375;
}

double Raw(EaseKind kind, double t) {
  // c1 sets how far the back curves overshoot; c3 = c1 + 1 makes InBack end on c3 - c1 = 1.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
  const double c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
  switch (kind) {
    case EaseKind::Linear: return t;
    case EaseKind::InSine: return 1 - std::cos(t * kPi / 2);
    case EaseKind::OutSine: return std::sin(t * kPi / 2);
    case EaseKind::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case EaseKind::InQuad: return PowIn(t, 2);
    case EaseKind::OutQuad: return PowOut(t, 2);
    case EaseKind::InOutQuad: return PowInOut(t, 2);
    case EaseKind::InCubic: return PowIn(t, 3);
    case EaseKind::OutCubic: return PowOut(t, 3);
    case EaseKind::InOutCubic: return PowInOut(t, 3);
    case EaseKind::InQuart: return PowIn(t, 4);
    case EaseKind::OutQuart: return PowOut(t, 4);
    case EaseKind::InOutQuart: return PowInOut(t, 4);
    case EaseKind::InQuint: return PowIn(t, 5);
    case EaseKind::OutQuint: return PowOut(t, 5);
    case EaseKind::InOutQuint: return PowInOut(t, 5);
    // The formula gives about 0.001 at t = 0, not 0; the exact ends come from Evaluate.
    case EaseKind::InExpo: return std::pow(2.0, 10 * t - 10);
    case EaseKind::OutExpo: return 1 - std::pow(2.0, -10 * t);
    case EaseKind::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case EaseKind::InCirc: return 1 - std::sqrt(1 - t * t);
    case EaseKind::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseKind::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case EaseKind::InBack: return c3 * t * t * t - c1 * t * t;
    case EaseKind::OutBack: return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    case EaseKind::InOutBack:
      return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                     : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case EaseKind::InElastic: return -std::pow(2.0, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
    case EaseKind::OutElastic: return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
    case EaseKind::InOutElastic:
      return t < 0.5 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                     : (std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
    // The bounce written for the end is run backwards and flipped, so the small hops come first.
    case EaseKind::InBounce: return 1 - BounceOut(1 - t);
    case EaseKind::OutBounce: return BounceOut(t);
    case EaseKind::InOutBounce: return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    case EaseKind::Spring:
      // The power needs 1 - t not to be negative, or the result is NaN. At t = 1 the sine term
      // vanishes and the rest is exactly 1.
      return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
    case EaseKind::Punch: return Ease::PunchShape(static_cast<float>(t));
  }
  return t;
}

const std::vector<std::pair<EaseKind, std::string>>& NameTable() {
  static const std::vector<std::pair<EaseKind, std::string>> table = [] {
    std::vector<std::pair<EaseKind, std::string>> t{{EaseKind::Linear, "linear"}};
    const char* families[] = {"Sine", "Quad", "Cubic", "Quart",   "Quint",
                              "Expo", "Circ", "Back",  "Elastic", "Bounce"};
    // Kinds are numbered by counting up from InSine, so the families and the In, Out, InOut order
    // must match the enum. The eighth name, "easeOutCubic", gets value 8, which is OutCubic; a
    // kind inserted among them without a matching change here would shift every later name.
    int k = static_cast<int>(EaseKind::InSine);
    for (const char* f : families)
      for (const char* way : {"In", "Out", "InOut"})
        t.emplace_back(static_cast<EaseKind>(k++), std::string("ease") + way + f);
    t.emplace_back(EaseKind::Spring, "spring");
    t.emplace_back(EaseKind::Punch, "punch");
    return t;
  }();
  return table;
}

}  // namespace

namespace Ease {

const std::vector<EaseKind>& All() {
  static const std::vector<EaseKind> all = [] {
    std::vector<EaseKind> v;
    for (auto& [kind, name] : NameTable()) v.push_back(kind);
    return v;
  }();
  return all;
}

// At t = 0.1 the sine is 1 and the result 0.9; at t = 0.3 it is -1 and the result -0.7.
float PunchShape(float t) {
  if (t <= 0 || t >= 1) return 0;
  // Two and a half swings, each smaller than the last.
  return static_cast<float>(std::sin(t * 5 * kPi) * (1 - t));
}

float Evaluate(EaseKind kind, float t) {
  // Punch has to leave before the end check below, which would return 1 where this shape returns
  // to 0.
  if (kind == EaseKind::Punch) return PunchShape(t);
  if (!(t > 0)) return 0;  // NaN lands at the start too
  if (t >= 1) return 1;
  return static_cast<float>(Raw(kind, t));
}

const std::string& NameOf(EaseKind kind) {
  for (auto& [k, name] : NameTable())
    if (k == kind) return name;
  // A value missing from the table gets the first entry's name, "linear", so the returned
  // reference is always valid.
  return NameTable().front().second;
}

std::optional<EaseKind> FromName(const std::string& name) {
  for (auto& [k, n] : NameTable())
    if (n == name) return k;
  return std::nullopt;
}

}  // namespace Ease

}  // namespace twelve
