/*
 * Runs each task on a thread of its own and passes callbacks back through a locked queue that
 * Drain() empties. Spawn counts a task before its thread starts and the thread uncounts itself
 * last, which lets WaitAll() sleep until the count is zero and then join.
 */
#include "platform/core/Tasks.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"

namespace twelve {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> items;
  // Taken from whichever thread calls Q() first, so the main thread must use the queue before any
  // worker does.
  std::thread::id mainThread = std::this_thread::get_id();
};
Queue& Q() {
  static Queue q;
  return q;
}

struct Workers {
  std::mutex mutex;
  std::condition_variable changed;
  std::list<std::thread> threads;
  int running = 0;
};
Workers& W() {
  static Workers w;
  return w;
}

void Spawn(std::function<void()> body) {
  Workers& w = W();
  std::lock_guard<std::mutex> lock(w.mutex);
  ++w.running;
  w.threads.emplace_back([body = std::move(body)] {
    // An exception leaving a thread's body would terminate the process, and the count below would
    // never drop.
    try {
      body();
    } catch (const std::exception& e) {
      Log::Error(std::string("worker task failed: ") + e.what());
    } catch (...) {
      Log::Error("worker task failed");
    }
    Workers& ws = W();
    std::lock_guard<std::mutex> l(ws.mutex);
    --ws.running;
    ws.changed.notify_all();
  });
}

}  // namespace

namespace MainThread {
void Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(Q().mutex);
  Q().items.push_back(std::move(fn));
}

void Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(Q().mutex);
    // Taking the whole batch lets callbacks run without the lock, so they may call Post()
    // themselves; what they post waits for the next Drain().
    batch.swap(Q().items);
  }
  for (auto& fn : batch) fn();
}

bool IsMainThread() { return std::this_thread::get_id() == Q().mainThread; }
}  // namespace MainThread

namespace Tasks {
void Run(std::function<void()> work, std::function<void()> onMainThread, CancellationToken token) {
  Spawn([work = std::move(work), onMainThread = std::move(onMainThread), token] {
    // The work runs even if the token is already cancelled; cancelling only drops the callback.
    work();
    if (onMainThread && !token.IsCancelled())
      MainThread::Post([onMainThread, token] {
        // Checked again because the token may be cancelled between posting and draining.
        if (!token.IsCancelled()) onMainThread();
      });
  });
}

void Delay(double seconds, CancellationToken token, std::function<void()> onMainThread,
           std::function<void()> onWorker) {
  Spawn([seconds, token, onMainThread = std::move(onMainThread), onWorker = std::move(onWorker)] {
    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Sleep in short slices so a cancelled delay ends promptly (and never holds up shutdown).
    while (!token.IsCancelled() && Clock::now() < end) {
      // A 12 ms delay sleeps roughly 5, 5 and 2 ms; a zero or negative delay skips the loop.
      Clock::duration left = end - Clock::now();
      std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(5), left));
    }
    if (token.IsCancelled()) return;
    if (onWorker) onWorker();
    if (onMainThread)
      MainThread::Post([onMainThread, token] {
        if (!token.IsCancelled()) onMainThread();
      });
  });
}

void WaitAll() {
  Workers& w = W();
  std::list<std::thread> done;
  {
    std::unique_lock<std::mutex> lock(w.mutex);
    // Must not be called from inside a task: that task's own count would keep this waiting
    // forever.
    w.changed.wait(lock, [&] { return w.running == 0; });
    // Finished threads stay in the list until this point, and joining them after the lock is
    // released lets the last one leave its own locked section.
    done.swap(w.threads);
  }
  for (auto& t : done)
    if (t.joinable()) t.join();
}

int Running() {
  std::lock_guard<std::mutex> lock(W().mutex);
  return W().running;
}
}  // namespace Tasks

}  // namespace twelve
