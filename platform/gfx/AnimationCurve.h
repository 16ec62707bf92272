// A curve of keyframes with tangents (cubic Hermite between keys), for eases and animated values.
// Depends on the standard library only, so tween code can use it without the scene framework.
#pragma once

#include <vector>

namespace twelve {

struct Keyframe {
  float time = 0, value = 0;
  float inTangent = 0, outTangent = 0;  // slopes (value per second) arriving at and leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // The value at t; before the first key and after the last the end values hold. An empty curve is 0.
  float Evaluate(float t) const;

  void AddKey(Keyframe k);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key (0 when empty).
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace twelve
