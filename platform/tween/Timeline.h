// A timeline of tweens and calls: each placed at a time, the whole played as one tween (it can wait, repeat,
// be stopped and be nested in another timeline). A tween placed in a timeline leaves the frame loop and
// plays only as part of it: its start, update and done callbacks run as the timeline passes them, it is
// held and timed through the timeline, and a tween without end plays one run. A restarting
// timeline puts its tweens back to their start values; a ping-pong one plays them backwards.
//   auto t = Timeline::Create();
//   t.Then(Motions::MoveLocal(tr, a, 0.2f)).With(Motions::Scale(tr, 1.2f, 0.2f)).ThenWait(0.1f).ThenCall(done);
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Motion.h"

namespace twelve {

struct TimelineData;

class Timeline : public MotionControls<Timeline> {
 public:
  Timeline() = default;
  // A new, empty timeline, running from the next frame (linear in time, one run).
  static Timeline Create();

  // Places the tween at the end of the timeline.
  Timeline& Then(const Motion& motion);
  Timeline& Then(const Timeline& inner);
  // Places the tween at the same time as the one placed last by Then (or at 0).
  Timeline& With(const Motion& motion);
  // Places the tween at a time, leaving the end where it is unless the tween lasts beyond it.
  Timeline& At(float seconds, const Motion& motion);
  // Lengthens the timeline by a pause.
  Timeline& ThenWait(float seconds);
  // A call at the end of the timeline as it is now.
  Timeline& ThenCall(std::function<void()> fn);

  float Length() const;
  // The timeline as a plain tween handle.
  Motion AsMotion() const { return Motion(track_); }

 private:
  Timeline(std::weak_ptr<TweenTrack> track, std::weak_ptr<TimelineData> data)
      : MotionControls(std::move(track)), data_(std::move(data)) {}
  Timeline& Place(double at, const Motion& motion, bool isThen);

  std::weak_ptr<TimelineData> data_;
};

}  // namespace twelve
