// Handle of a tween with function callbacks (see Motions.h for the tweens, Timeline.h for timelines).
// A handle never owns its tween: once the tween has ended every call on it does nothing.
//   Motions::MoveLocal(t, {0, 1, 0}, 0.3f).After(0.1f).Eased(EaseKind::OutBack).WhenDone([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTrack.h"

namespace twelve {

class GameObject;

template <class Self>
class MotionControls {
 public:
  // Waits this many seconds before it starts.
  Self& After(float seconds) {
    return Set([&](TweenTrack& t) { t.delay = std::max(0.0f, seconds); });
  }
  Self& Eased(EaseKind kind) {
    return Set([&](TweenTrack& t) {
      t.ease = kind;
      t.customEase = nullptr;
    });
  }
  // Any curve of progress (an animation curve, a lambda).
  Self& Eased(EaseFn curve) {
    return Set([&](TweenTrack& t) { t.customEase = std::move(curve); });
  }
  // Runs `cycles` times (-1: without end); a ping-pong leg counts as one run, so 2 goes there and back.
  Self& Repeat(int cycles, LoopMode mode = LoopMode::Restart) {
    return Set([&](TweenTrack& t) {
      t.cycles = cycles < 0 ? -1 : std::max(cycles, 1);
      t.loopMode = mode;
    });
  }
  // Runs on real time, whatever the time scale.
  Self& RealTime(bool on = true) {
    return Set([&](TweenTrack& t) { t.realTime = on; });
  }
  // Takes the end value given as an offset from the start value.
  Self& Offset(bool on = true) {
    return Set([&](TweenTrack& t) { t.offset = on; });
  }
  // A name to stop it by (Motions::StopTagged).
  Self& Tagged(std::string tag) {
    return Set([&](TweenTrack& t) { t.tag = std::move(tag); });
  }
  // Ties it to an object: stopped with that object's tweens, and ended silently when it is destroyed.
  // Transform tweens are owned by their object already.
  Self& OwnedBy(GameObject* owner) {
    return Set([&](TweenTrack& t) { t.SetOwner(owner); });
  }

  Self& WhenStarted(std::function<void()> fn) { return SetCallback(&TweenTrack::onStart, std::move(fn)); }
  Self& WhenUpdated(std::function<void()> fn) { return SetCallback(&TweenTrack::onUpdate, std::move(fn)); }
  Self& WhenDone(std::function<void()> fn) { return SetCallback(&TweenTrack::onComplete, std::move(fn)); }
  // Runs when it ends in any way (done, or stopped) except by its owner's destruction.
  Self& WhenEnded(std::function<void()> fn) { return SetCallback(&TweenTrack::onKill, std::move(fn)); }

  // Ends it; with `finish` it first jumps to its end and completes.
  void Stop(bool finish = false) {
    if (auto t = track_.lock()) {
      if (finish) t->Finish();
      t->End(true);
    }
  }
  void Hold() {
    Set([](TweenTrack& t) { t.held = true; });
  }
  void Resume() {
    Set([](TweenTrack& t) { t.held = false; });
  }
  // It has not ended yet (it may still be waiting for its delay).
  bool Alive() const {
    auto t = track_.lock();
    return t && !t->ended() && !t->OwnerGone();
  }
  // Alive and not held.
  bool Running() const {
    auto t = track_.lock();
    return Alive() && !t->held;
  }
  std::shared_ptr<TweenTrack> Track() const { return track_.lock(); }

 protected:
  MotionControls() = default;
  explicit MotionControls(std::weak_ptr<TweenTrack> t) : track_(std::move(t)) {}

  template <class F>
  Self& Set(F&& f) {
    if (auto t = track_.lock(); t && !t->ended()) f(*t);
    return static_cast<Self&>(*this);
  }
  Self& SetCallback(TweenTrack::Callback TweenTrack::*slot, std::function<void()> fn) {
    return Set([&](TweenTrack& t) { t.*slot = TweenTrack::MakeCallback(std::move(fn)); });
  }

  std::weak_ptr<TweenTrack> track_;
};

class Motion : public MotionControls<Motion> {
 public:
  Motion() = default;
  explicit Motion(std::weak_ptr<TweenTrack> track) : MotionControls(std::move(track)) {}
};

}  // namespace twelve
