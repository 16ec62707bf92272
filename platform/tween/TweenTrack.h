// The clock of one tween: delay, duration, repeats and ease, and what it does at each step. Both tween
// facilities build tracks; the runner advances them once a frame and timelines advance the ones they hold.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace twelve {

class GameObject;

// How a repeating tween starts its next run: from its start again, or back the way it came.
enum class LoopMode { Restart, PingPong };

class TweenTrack {
 public:
  using Callback = std::shared_ptr<const std::function<void()>>;
  static Callback MakeCallback(std::function<void()> fn);

  TweenTrack();

  // ---- settings: set before the tween starts ----
  float delay = 0;
  float duration = 1;
  int cycles = 1;  // runs of the tween, each `duration` long (a ping-pong leg is one run); -1: without end
  LoopMode loopMode = LoopMode::Restart;
  bool realTime = false;            // unscaled time instead of scaled time
  bool pauseWhileInactive = false;  // stands still while its owner is inactive in the hierarchy
  bool offset = false;              // the end value given is an offset from the start value
  bool held = false;                // paused by its user
  std::string tag;
  int family = 0;  // option tweens of one family replace each other on an object
  EaseKind ease = Ease::Default;
  EaseFn customEase;  // used instead of `ease` when set

  // The owner ties the tween's life to an object: once that object is destroyed (or its destruction is
  // requested) the tween ends silently, without any callback.
  void SetOwner(GameObject* owner);
  GameObject* Owner() const { return owner_.get(); }
  bool HasOwner() const { return owned_; }
  bool OwnerGone() const;

  // ---- what the tween does, given by its builder ----
  std::function<void()> begin;             // when it starts (after the delay): read its start values
  std::function<void(float eased)> apply;  // set the value for an eased progress
  std::function<void(bool restart)> wrap;  // between runs, and on a silent rewind (timelines)

  // ---- callbacks given by its user ----
  Callback onStart, onUpdate, onComplete, onKill;

  // ---- the clock ----
  // Puts the tween at `t` seconds after its creation (delay included). Start, update and completion
  // callbacks run as they are passed; completion runs once.
  void Goto(double t);
  void Advance(double dt) {
    elapsed_ += dt;
    Goto(elapsed_);
  }
  // Jumps to the end (of the current run, for a tween without end) and completes it.
  void Finish();
  // Back to the start values without callbacks (a timeline restarting).
  void Rewind();
  // Ends the tween for good; `notify` runs the kill callback.
  void End(bool notify);

  bool started() const { return started_; }
  bool completed() const { return completed_; }
  bool ended() const { return ended_; }
  double elapsed() const { return elapsed_; }
  // Delay plus all runs; a tween without end counts one run.
  double Length() const;
  float EaseValue(float progress) const;

  long long createdFrame = 0;  // the frame it was made in: it starts counting from the next one
  bool nested = false;         // held by a timeline rather than the runner

  // Time differences below this count as reached, so float frame times land on the frame they should.
  static constexpr double kTolerance = 1e-5;

 private:
  bool Fire(const Callback& cb);
  void ApplyRun(long long run, double progress);
  bool CrossRuns(long long run);

  Ref<GameObject> owner_;
  bool owned_ = false;
  double elapsed_ = 0;
  long long run_ = 0;
  bool started_ = false, completed_ = false, ended_ = false, atStart_ = false;
};

}  // namespace twelve
