/*
 * Checks a target's content before it is built and does the angle arithmetic of turning it and
 * placing objects on its rim. The functions keep no state, so the same input gives the same
 * result.
 */
#include "games/knife/rules/TargetTemplate.h"

#include <cmath>

namespace twelve::knife {

namespace {
bool Finite(float v) { return std::isfinite(v); }
}  // namespace

// Reports the first problem found. An empty turn list passes, and finiteness is tested beside
// `time <= 0` because a NaN makes that comparison false.
std::string CheckTemplate(const TargetTemplate& t) {
  if (t.totalKnife < 1) return "needs at least one knife to throw";
  if (t.RandomLevels.empty()) return "needs at least one layout";
  for (const RotationVariation& r : t.RandomRotation)
    if (!Finite(r.time) || !Finite(r.z) || r.time <= 0) return "a turn needs a finite angle and a time above 0";
  for (const LevelVariation& l : t.RandomLevels) {
    if (!Finite(l.applePosibility)) return "an apple chance is not a number";
    for (float a : l.AppleAngles)
      if (!Finite(a)) return "an apple angle is not a number";
    for (float a : l.KnifeAngles)
      if (!Finite(a)) return "a knife angle is not a number";
  }
  return {};
}

int NextRotationIndex(int current, int count) {
  if (count <= 0) return 0;
  // Of 3 turns, 0 leads to 1 and 2 wraps to 0; the second modulo brings a negative index into
  // range.
  return ((current + 1) % count + count) % count;
}

float NormalizedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
  return a >= 360.0f ? 0.0f : a;
}

RimPose PlaceOnRim(float radius, float angleDegrees, float gap, float turnOffset) {
  constexpr float kPi = 3.14159265358979f;
  float d = radius + gap;
  float rad = angleDegrees * kPi / 180.0f;
  // y is negated because angles run clockwise while y points up: radius 1, gap 0.12 and 90 degrees
  // give (0, -1.12), the bottom of the rim.
  return {d * std::cos(rad), -d * std::sin(rad), turnOffset - angleDegrees};
}

}  // namespace twelve::knife
