// Track sampling and clip building.
#include "platform/gfx/AnimationClip.h"

#include <algorithm>

namespace twelve {

// Samples keyframe tracks and builds clips from tracks and events. AddTrack and AddEvent put their
// entries in time order on the way in, because the binary search in Sample and the last-key lookup
// in Duration depend on it. Both return the clip, so calls can be chained.
float AnimationTrack::Sample(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimationKey& k) { return v < k.time; });
  // The two early returns leave t strictly between the first and last key, so next has a valid
  // neighbour on each side.
  const AnimationKey& a = *(next - 1);
  const AnimationKey& b = *next;
  if (interpolation == Interpolation::Stepped || b.time <= a.time) return a.value;
  // Keys (0, 10) and (2, 20) at t = 0.5 give 10 + 10 * 0.5 / 2 = 12.5.
  return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
}

AnimationClip& AnimationClip::AddTrack(const std::string& path, AnimatedProperty property,
                                       std::vector<AnimationKey> keys, AnimationTrack::Interpolation interpolation) {
  std::stable_sort(keys.begin(), keys.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  tracks.push_back({path, property, interpolation, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& function, OpArg argument) {
  // An event goes after those already at the same time, so ties play in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, {time, function, std::move(argument)});
  return *this;
}

float AnimationClip::Duration() const {
  if (length > 0) return length;
  float end = 0;
  for (const auto& t : tracks)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

}  // namespace twelve
