// Hermite evaluation of keyframe curves.
#include "platform/gfx/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace twelve {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Evaluate's binary search needs ascending times. The stable sort keeps keys that share a time
  // in the order given, so such a pair makes a jump from the first value to the second.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times get slope 0 instead of a division by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
  // Inserting after keys of equal time matches the order the constructor keeps.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                             [](float t, const Keyframe& key) { return t < key.time; });
  keys_.insert(at, k);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time || keys_.size() == 1) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Without the end checks above, next could be begin() or end(), and the two reads below would
  // leave the vector.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float time, const Keyframe& key) { return time < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // An infinite tangent means a step: hold the earlier value until the next key.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per second but s runs from 0 to 1, hence the factor dt. Linear(0, 0, 2, 6) has
  // slope 3; at t = 1 the terms are 0 + 0.75 + 3 - 0.75 = 3.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace twelve
