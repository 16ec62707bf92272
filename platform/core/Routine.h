// Resumable routines (C++20 coroutines) hosted on a component, and what they can wait for:
//   co_await WaitForSeconds{t};          scaled time
//   co_await WaitForSecondsRealtime{t};  real time, whatever the time scale
//   co_await NextFrame{};                one frame (advances at time scale 0 too)
//   co_await WaitForFixedUpdate{};       the next fixed step
//   co_await WaitUntil{[&]{ return done; }};  checked once a frame
//   co_await operation;                  anything with isDone() (an asynchronous scene load)
//   co_await otherRoutineHandle;         until that routine has finished
// A routine body must not outlive what it captures: it ends with its host.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace twelve {

struct RoutineState;

// What a routine waits for; the scheduler checks it each frame (or each fixed step).
struct RoutineWait {
  enum class Kind { None, Seconds, RealSeconds, Frame, FixedStep, Condition };
  Kind kind = Kind::None;
  double until = 0;                 // clock value (scaled or real) at which a timed wait ends
  long long frame = 0;              // frame count after which a frame wait ends
  std::function<bool()> condition;  // for Condition
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() { Handle h = handle_; handle_ = nullptr; return h; }

 private:
  Handle handle_ = nullptr;
};

// Shared between the scheduler and any RoutineHandle; `finished` is true once the routine ended or stopped.
struct RoutineState {
  bool finished = false;
  RoutineWait wait;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->finished; }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& State() const { return state_; }
  // co_await a handle: wait until that routine has finished.
  bool await_ready() const { return !IsRunning(); }
  template <class P> void await_suspend(std::coroutine_handle<P> h) const;
  void await_resume() const {}

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace routine_detail {
RoutineState& StateOf(std::coroutine_handle<> h);
double ScaledClock();
double RealClock();
long long FrameCount();
}  // namespace routine_detail

template <class Derived>
struct RoutineAwaiter {
  bool await_ready() const { return false; }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    h.promise().state->wait = static_cast<Derived*>(this)->MakeWait();
  }
  void await_resume() const {}
};

struct WaitForSeconds : RoutineAwaiter<WaitForSeconds> {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  RoutineWait MakeWait() const {
    RoutineWait w; w.kind = RoutineWait::Kind::Seconds; w.until = routine_detail::ScaledClock() + seconds; return w;
  }
};
struct WaitForSecondsRealtime : RoutineAwaiter<WaitForSecondsRealtime> {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  RoutineWait MakeWait() const {
    RoutineWait w; w.kind = RoutineWait::Kind::RealSeconds; w.until = routine_detail::RealClock() + seconds; return w;
  }
};
struct NextFrame : RoutineAwaiter<NextFrame> {
  RoutineWait MakeWait() const {
    RoutineWait w; w.kind = RoutineWait::Kind::Frame; w.frame = routine_detail::FrameCount(); return w;
  }
};
struct WaitForFixedUpdate : RoutineAwaiter<WaitForFixedUpdate> {
  RoutineWait MakeWait() const { RoutineWait w; w.kind = RoutineWait::Kind::FixedStep; return w; }
};
struct WaitUntil : RoutineAwaiter<WaitUntil> {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  RoutineWait MakeWait() const {
    RoutineWait w; w.kind = RoutineWait::Kind::Condition; w.condition = condition; return w;
  }
};
struct WaitWhile : RoutineAwaiter<WaitWhile> {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return !condition(); }
  RoutineWait MakeWait() const {
    RoutineWait w; w.kind = RoutineWait::Kind::Condition; auto c = condition; w.condition = [c] { return !c(); };
    return w;
  }
};

template <class P>
void RoutineHandle::await_suspend(std::coroutine_handle<P> h) const {
  auto other = state_;
  RoutineWait w; w.kind = RoutineWait::Kind::Condition; w.condition = [other] { return other->finished; };
  h.promise().state->wait = std::move(w);
}

// Anything with a bool isDone() const can be awaited (an asynchronous load, a review request).
template <class Op>
  requires requires(const Op& o) { { o.isDone() } -> std::convertible_to<bool>; }
struct OperationAwaiter {
  std::shared_ptr<Op> op;
  bool await_ready() const { return !op || op->isDone(); }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    auto o = op;
    RoutineWait w; w.kind = RoutineWait::Kind::Condition; w.condition = [o] { return o->isDone(); };
    h.promise().state->wait = std::move(w);
  }
  void await_resume() const {}
};
template <class Op>
  requires requires(const Op& o) { { o.isDone() } -> std::convertible_to<bool>; }
OperationAwaiter<Op> operator co_await(std::shared_ptr<Op> op) { return {std::move(op)}; }

}  // namespace twelve
