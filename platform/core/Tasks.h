// Threads meet the main thread here: a queue drained once a frame, worker tasks, delay tasks.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace twelve {

namespace MainThread {
// Queues fn to run on the main thread at the start of the next frame. Safe from any thread.
void Post(std::function<void()> fn);
// Runs what is queued; the engine calls this once a frame.
void Drain();
bool IsMainThread();
}  // namespace MainThread

// Cooperative cancellation shared by a task and whoever started it.
class CancellationToken {
 public:
  CancellationToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() { flag_->store(true); }
  bool IsCancelled() const { return flag_->load(); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

namespace Tasks {
// Runs work on a worker thread; then, unless cancelled, posts onMainThread (if any) to the main thread.
void Run(std::function<void()> work, std::function<void()> onMainThread = {}, CancellationToken token = {});
// After `seconds` of real time, unless cancelled: runs onWorker (if any) on the timer thread, then posts
// onMainThread (if any) to the main thread.
void Delay(double seconds, CancellationToken token, std::function<void()> onMainThread,
           std::function<void()> onWorker = {});
// Waits for every running task to finish (at shutdown and in tests).
void WaitAll();
int Running();
}  // namespace Tasks

}  // namespace twelve
