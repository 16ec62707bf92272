// A mutex-guarded bounded queue of engine trace and log lines.
#include "games/chess/engine/EngineTrace.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace twelve::chess {

namespace {
// Queues lines from different threads until the owner drains them, with one mutex around each
// access to the queue. Append and Log differ only in the flag they hand to Push. The mutex and the
// queue are function-local statics, built on first use, so lines can be pushed even while other
// statics are being initialised.
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::deque<EngineTrace::Line>& Queue() {
  static std::deque<EngineTrace::Line> q;
  return q;
}
std::atomic<bool> enabled{true};

void Push(bool isLog, const std::string& text) {
  // Tested before locking, so a switched-off queue costs its callers one atomic load and no
  // waiting.
  if (!enabled.load(std::memory_order_relaxed)) return;
  std::lock_guard<std::mutex> lock(QueueMutex());
  auto& q = Queue();
  if (q.size() >= EngineTrace::maxQueuedLines) q.pop_front();
  q.push_back({isLog, text});
}
}  // namespace

void EngineTrace::Append(const std::string& text) { Push(false, text); }
void EngineTrace::Log(const std::string& line) { Push(true, line); }

std::vector<EngineTrace::Line> EngineTrace::Drain() {
  std::lock_guard<std::mutex> lock(QueueMutex());
  std::vector<Line> out(Queue().begin(), Queue().end());
  Queue().clear();
  return out;
}

void EngineTrace::Clear() {
  std::lock_guard<std::mutex> lock(QueueMutex());
  Queue().clear();
}

// Lines already queued stay there until Drain or Clear.
void EngineTrace::SetEnabled(bool on) { enabled.store(on); }

}  // namespace twelve::chess
