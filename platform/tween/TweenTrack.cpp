// The clock of one tween.
#include "platform/tween/TweenTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace twelve {

namespace {
// A frame that passes more runs than this (a tiny duration with a long frame) plays only the last ones.
constexpr long long kMaxRunsPerStep = 10000;
}  // namespace

// An empty function becomes a null pointer, so a plain pointer test tells whether there is
// anything to call.
TweenTrack::Callback TweenTrack::MakeCallback(std::function<void()> fn) {
  if (!fn) return nullptr;
  return std::make_shared<const std::function<void()>>(std::move(fn));
}

TweenTrack::TweenTrack() : createdFrame(Time::frameCount()) {}

void TweenTrack::SetOwner(GameObject* owner) {
  owner_ = Ref<GameObject>(owner);
  // Remembered apart from the handle, so OwnerGone can tell a tween that never had an owner from
  // one whose owner is gone.
  owned_ = owner != nullptr;
}

bool TweenTrack::OwnerGone() const {
  if (!owned_) return false;
  GameObject* g = owner_.get();
  return !g || g->IsDestroyPending();
}

// Delay 0.5, duration 2 and 3 cycles give 6.5; with -1 cycles the result is 2.5.
double TweenTrack::Length() const {
  double d = std::max(0.0f, duration);
  return std::max(0.0f, delay) + (d > 0 ? d * std::max(cycles, 1) : 0);
}

float TweenTrack::EaseValue(float progress) const {
  if (!customEase) return Ease::Evaluate(ease, progress);
  float v = customEase(std::clamp(progress, 0.0f, 1.0f));
  // A curve that gives NaN or infinity falls back to linear progress.
  return std::isfinite(v) ? v : progress;
}

// Returns false once the tween has ended, which tells the caller to stop there.
bool TweenTrack::Fire(const Callback& cb) {
  if (cb && !ended_) {
    Callback keep = cb;  // the callback may replace itself
    (*keep)();
  }
  return !ended_;
}

void TweenTrack::ApplyRun(long long run, double progress) {
  // Odd runs go backwards: progress 0.25 in run 1 is eased as 0.75.
  if (loopMode == LoopMode::PingPong && run % 2 == 1) progress = 1 - progress;
  if (apply) apply(EaseValue(static_cast<float>(progress)));
}

bool TweenTrack::CrossRuns(long long run) {
  if (run <= run_) {
    run_ = run;
    return !ended_;
  }
  long long from = std::max(run_, run - kMaxRunsPerStep);
  // Going from run 0 to run 2 applies the end of runs 0 and 1, with a wrap after each.
  for (long long k = from; k < run; ++k) {
    ApplyRun(k, 1.0);  // finish the run being left (a timeline runs its last callbacks)
    if (ended_) return false;
    if (wrap) wrap(loopMode == LoopMode::Restart);
    if (ended_) return false;
  }
  run_ = run;
  return true;
}

void TweenTrack::Goto(double t) {
  if (ended_) return;
  if (OwnerGone()) {
    ended_ = true;
    return;
  }
  const double wait = std::max(0.0f, delay);
  if (t + kTolerance < wait) {
    Rewind();
    return;
  }
  if (!started_) {
    // Stays set after a rewind, so the start values are read and onStart is called only once.
    started_ = true;
    if (begin) begin();
    if (!Fire(onStart)) return;
  }
  atStart_ = false;
  const double d = std::max(0.0f, duration);
  const double local = t - wait;
  // A zero duration can't repeat; it counts as one run that completes at once.
  const bool endless = cycles < 0 && d > 0;
  const long long runs = d > 0 ? std::max(cycles, 1) : 1;
  if (!endless && local + kTolerance >= d * static_cast<double>(runs)) {
    if (completed_) return;
    if (!CrossRuns(runs - 1)) return;
    ApplyRun(runs - 1, 1.0);
    // Set before the callbacks, so a Finish called from them does nothing.
    completed_ = true;
    if (Fire(onUpdate)) Fire(onComplete);
    return;
  }
  completed_ = false;
  // With duration 2 and local time 5 this is run 2, one second in, so progress is 0.5.
  long long run = static_cast<long long>(std::floor((local + kTolerance) / d));
  double into = local - static_cast<double>(run) * d;
  double progress = into < kTolerance ? 0.0 : std::min(into / d, 1.0);
  if (!CrossRuns(run)) return;
  ApplyRun(run, progress);
  if (ended_) return;
  Fire(onUpdate);
}

void TweenTrack::Rewind() {
  completed_ = false;
  if (!started_ || atStart_ || ended_) return;
  // Keeps repeated calls during the delay from applying the start value again.
  atStart_ = true;
  run_ = 0;
  if (wrap)
    wrap(true);
  else
    ApplyRun(0, 0.0);
}

void TweenTrack::Finish() {
  if (ended_ || completed_) return;
  if (cycles >= 0 || duration <= 0) {
    Goto(Length());
    return;
  }
  // The start values must be read before the end of the run can be applied.
  if (!started_) Goto(std::max(0.0f, delay));
  if (ended_) return;
  ApplyRun(run_, 1.0);
  completed_ = true;
  if (Fire(onUpdate)) Fire(onComplete);
}

void TweenTrack::End(bool notify) {
  if (ended_) return;
  Callback kill = notify ? onKill : nullptr;
  // Set before the kill callback, so an End called from it returns at once.
  ended_ = true;
  if (kill) (*kill)();
}

}  // namespace twelve
