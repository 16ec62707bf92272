// Blend and shape tracks.
#include "platform/tween/TrackBuilders.h"

#include <algorithm>

namespace twelve::TrackBuilders {

namespace {

// `begin` and `apply` share one Ends through a shared_ptr: begin fills it from the range, and
// apply reads it at every step. begin must therefore run first, or apply would blend default
// values.
template <class T>
std::shared_ptr<TweenTrack> MakeBlend(TweenChannel<T> channel, Range<T> range, float seconds) {
  auto track = std::make_shared<TweenTrack>();
  track->duration = std::max(0.0f, seconds);
  struct Ends {
    T start{}, end{};
  };
  auto ends = std::make_shared<Ends>();
  const TweenTrack* self = track.get();  // the lambdas live inside the track
  track->begin = [self, channel, range, ends] {
    // A channel that is only written, such as that of a value tween, has no getter; its range gets
    // a default T.
    T current = channel.get ? channel.get() : T{};
    auto [a, b] = range(*self, current);
    ends->start = a;
    ends->end = b;
  };
  track->apply = [channel, ends](float e) {
    if (channel.set) channel.set(TweenMix::Blend(ends->start, ends->end, e));
  };
  return track;
}

}  // namespace

std::shared_ptr<TweenTrack> Blend(TweenChannel<float> c, Range<float> r, float s) { return MakeBlend(c, r, s); }
std::shared_ptr<TweenTrack> Blend(TweenChannel<Vec3> c, Range<Vec3> r, float s) { return MakeBlend(c, r, s); }
std::shared_ptr<TweenTrack> Blend(TweenChannel<Color> c, Range<Color> r, float s) { return MakeBlend(c, r, s); }

std::shared_ptr<TweenTrack> Shaped(TweenChannel<Vec3> channel, std::function<Vec3(Vec3, float)> shape,
                                   float seconds) {
  auto track = std::make_shared<TweenTrack>();
  track->duration = std::max(0.0f, seconds);
  track->ease = EaseKind::Linear;
  // Captured once in begin and shared with apply, so every step shapes the same base and offsets
  // do not add up. Unlike MakeBlend, this needs a channel with both getter and setter.
  auto base = std::make_shared<Vec3>();
  track->begin = [channel, base] { *base = channel.get(); };
  track->apply = [channel, shape, base](float p) { channel.set(shape(*base, p)); };
  return track;
}

}  // namespace twelve::TrackBuilders
