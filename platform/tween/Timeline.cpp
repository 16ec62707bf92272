// Timelines: placing tweens and calls at times, and playing them in time order.
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/TweenRunner.h"

namespace twelve {

struct TimelineData {
  struct Item {
    double at = 0;
    std::shared_ptr<TweenTrack> track;  // a tween, or
    TweenTrack::Callback call;          // a call
  };
  TweenTrack* self = nullptr;  // the timeline's own track, which holds this data
  std::vector<Item> items;     // by time; equal times keep the order they were placed in
  double length = 0;
  double lastThenAt = 0;
  double lastT = -1;  // where the timeline was last put; before 0 at first and after a restart

  void Insert(Item item) {
    auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                [](double at, const Item& it) { return at < it.at; });
    items.insert(pos, std::move(item));
  }

  // Plays from lastT to t: forward in time order, backward (a ping-pong leg) in reverse order, so the item
  // whose time is current writes last.
  void Play(double t) {
    const bool forward = t >= lastT;
    const double from = lastT;
    const double tol = TweenTrack::kTolerance;  // the time comes through a float progress
    lastT = t;
    auto snapshot = items;  // a call may place more items
    auto visit = [&](Item& it) {
      if (it.track) {
        it.track->Goto(t - it.at);
      } else if (forward ? (from + tol < it.at && it.at <= t + tol) : (t - tol <= it.at && it.at < from - tol)) {
        auto keep = it.call;
        (*keep)();
      }
      return !self->ended();
    };
    if (forward) {
      for (auto& it : snapshot)
        if (!visit(it)) return;
    } else {
      for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!visit(*it)) return;
    }
  }

  // Back to the start, latest items first, without calls.
  void Rewind() {
    auto snapshot = items;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
      if (it->track) it->track->Rewind();
    lastT = -1;
  }
};

Timeline Timeline::Create() {
  auto track = std::make_shared<TweenTrack>();
  auto data = std::make_shared<TimelineData>();
  data->self = track.get();
  track->duration = 0;
  track->ease = EaseKind::Linear;
  TweenTrack* self = track.get();
  track->apply = [data, self](float e) { data->Play(e >= 1 ? data->length : e * self->duration); };
  track->wrap = [data](bool restart) {
    if (restart) data->Rewind();
  };
  TweenRunner::Add(track);
  return Timeline(track, data);
}

Timeline& Timeline::Place(double at, const Motion& motion, bool isThen) {
  auto data = data_.lock();
  auto self = track_.lock();
  auto child = motion.Track();
  if (!data || !self || self->ended()) return *this;
  if (self->nested) {
    Log::Warning("timeline: a timeline placed in another one takes no more tweens");
    return *this;
  }
  if (!child || child->ended() || child->nested || child == self) {
    Log::Warning("timeline: a tween that has ended or is already placed was not added");
    return *this;
  }
  if (child->cycles < 0) {
    Log::Warning("timeline: a tween without end plays one run inside a timeline");
    child->cycles = 1;
  }
  TweenRunner::Detach(child);
  at = std::max(0.0, at);
  if (isThen) data->lastThenAt = at;
  data->length = std::max(data->length, at + child->Length());
  self->duration = static_cast<float>(data->length);
  data->Insert({at, child, nullptr});
  return *this;
}

Timeline& Timeline::Then(const Motion& m) {
  auto data = data_.lock();
  return data ? Place(data->length, m, true) : *this;
}
Timeline& Timeline::Then(const Timeline& inner) { return Then(inner.AsMotion()); }

Timeline& Timeline::With(const Motion& m) {
  auto data = data_.lock();
  return data ? Place(data->lastThenAt, m, false) : *this;
}

Timeline& Timeline::At(float seconds, const Motion& m) { return Place(seconds, m, false); }

Timeline& Timeline::ThenWait(float seconds) {
  auto data = data_.lock();
  auto self = track_.lock();
  if (data && self && !self->ended()) {
    data->length += std::max(0.0f, seconds);
    self->duration = static_cast<float>(data->length);
  }
  return *this;
}

Timeline& Timeline::ThenCall(std::function<void()> fn) {
  auto data = data_.lock();
  auto self = track_.lock();
  if (data && self && !self->ended() && fn)
    data->Insert({data->length, nullptr, TweenTrack::MakeCallback(std::move(fn))});
  return *this;
}

float Timeline::Length() const {
  auto data = data_.lock();
  return data ? static_cast<float>(data->length) : 0;
}

}  // namespace twelve
