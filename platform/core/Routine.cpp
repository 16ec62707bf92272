/*
 * Owns coroutine frames and records their end: a Routine destroys its frame unless Release() gave
 * it away, and both a normal end and an escaped exception set the shared finished flag that
 * awaiting handles poll.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/detail/EngineState.h"

namespace twelve {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

// Suspending here keeps the frame allocated after the body ends, so the handle's owner must
// destroy it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
  if (state) state->finished = true;
  return {};
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
  if (state) state->finished = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far would leak if it were merely overwritten.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace routine_detail {
double ScaledClock() { return Engine::I().scaledTime; }
double RealClock() { return Engine::I().realTime; }
long long FrameCount() { return Engine::I().frame; }
}  // namespace routine_detail

}  // namespace twelve
