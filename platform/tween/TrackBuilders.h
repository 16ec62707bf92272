// Tracks that blend a channel between two values, or shape it around a base value; both tween facilities
// build their tweens from these.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenTrack.h"

namespace twelve::TrackBuilders {

// When the track starts, `range` turns the channel's current value into the (start, end) pair; each step
// then writes the blend of the two at the eased progress.
template <class T>
using Range = std::function<std::pair<T, T>(const TweenTrack& track, T current)>;

std::shared_ptr<TweenTrack> Blend(TweenChannel<float> channel, Range<float> range, float seconds);
std::shared_ptr<TweenTrack> Blend(TweenChannel<Vec3> channel, Range<Vec3> range, float seconds);
std::shared_ptr<TweenTrack> Blend(TweenChannel<Color> channel, Range<Color> range, float seconds);

// The usual range: from the current value to `to`, or to current + `to` when the track is an offset.
template <class T>
Range<T> ToValue(T to) {
  return [to](const TweenTrack& track, T current) {
    return std::pair<T, T>{current, track.offset ? TweenMix::Add(current, to) : to};
  };
}

// A range that ignores the current value.
template <class T>
Range<T> Fixed(T from, T to) {
  return [from, to](const TweenTrack&, T) { return std::pair<T, T>{from, to}; };
}

// From the current value to endOf(current).
template <class T>
Range<T> FromCurrent(std::function<T(T)> endOf) {
  return [endOf](const TweenTrack&, T current) { return std::pair<T, T>{current, endOf(current)}; };
}

// Reads the channel once when the track starts; each step writes shape(base, raw progress), which ignores
// the ease (punches and shakes carry their own curve). The shape should give `base` back at progress 1.
std::shared_ptr<TweenTrack> Shaped(TweenChannel<Vec3> channel,
                                   std::function<Vec3(Vec3 base, float progress)> shape, float seconds);

}  // namespace twelve::TrackBuilders
