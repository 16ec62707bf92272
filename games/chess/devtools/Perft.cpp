// The perft tool's worker hand-off and log.
#include "games/chess/devtools/Perft.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "games/chess/devtools/LogLabel.h"
#include "games/chess/engine/PerftCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Tasks.h"
#include "platform/input/Input.h"

namespace twelve::chess::devtools {

// Owned jointly by the component and a running count, so a count outliving the scene touches nothing freed.
struct Perft::Shared {
  chess::PerftCounter perft;
  // Set on the caller's thread when a count is accepted and cleared by the worker when it ends.
  std::atomic<bool> running{false};
  // Guards `lines`, which the worker fills and FlushLog empties.
  std::mutex mutex;
  std::vector<std::string> lines;
};

Perft::Perft() : shared_(std::make_shared<Shared>()) {
  Shared* shared = shared_.get();
  // Captures the raw pointer because the callback is stored inside Shared itself: a shared_ptr
  // here would make Shared own itself and never be freed.
  shared->perft.log = [shared](const std::string& line) {
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->lines.push_back(line);
  };
}

Perft::~Perft() = default;

void Perft::Start() {
  if (timingStatsToggle) {
    // Shows the field's value without firing the change event; from then on the toggle drives the
    // field.
    timingStatsToggle->SetIsOnWithoutNotify(enableTimingStats);
    Ref<Perft> self(this);
    timingStatsToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->enableTimingStats = on;
    });
  }
  if (logUI) logUI->text.clear();
}

void Perft::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) RunSingleTest();
  FlushLog();
}

bool Perft::IsRunning() const { return shared_->running.load(); }

bool Perft::StartWork(std::function<void(Shared&)> work) {
  // Tests and claims in one atomic step: an old value of true means a count is still running.
  if (shared_->running.exchange(true)) return false;
  // Written only after the claim, when no worker is reading it, so a toggle changed during a count
  // applies to the next one.
  shared_->perft.enableTimingStats = enableTimingStats;
  std::shared_ptr<Shared> shared = shared_;
  Tasks::Run([shared, work = std::move(work)] {
    work(*shared);
    shared->running.store(false);
  });
  return true;
}

void Perft::Refuse(const std::string& line) {
  Log::Warning("Perft: " + line);
  if (logUI) AppendLogLine(*logUI, line, logUILines);
}

bool Perft::RunSingleTest() {
  // Counting recurses until depth 1: from below it would never stop.
  if (depth < 1) {
    Refuse("The depth must be at least 1");
    return false;
  }
  // Copies the settings, so the fields can change on the main thread while the worker counts.
  return StartWork([fen = testFen, d = depth, div = divide, expected = expectedResults](Shared& s) {
    s.perft.RunSingleTest(fen, d, div, expected);
  });
}

bool Perft::StartSuite(const std::string& suiteText, int repetitions) {
  auto tests = chess::PerftCounter::GetSuiteTests(suiteText);
  // An empty or unreadable suite would otherwise report "Suite passed" having tested nothing.
  if (tests.empty()) {
    Refuse("The suite has no tests");
    return false;
  }
  return StartWork([tests = std::move(tests), repetitions](Shared& s) { s.perft.RunSuite(tests, repetitions); });
}

bool Perft::StartFullSuiteRoutine(int repetitions) { return StartSuite(fullPerftSuite, repetitions); }
bool Perft::StartFastSuiteRoutine(int repetitions) { return StartSuite(fastPerftSuite, repetitions); }

void Perft::FlushLog() {
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Swapping keeps the lock short; logging and label layout then run without holding up the
    // worker.
    lines.swap(shared_->lines);
  }
  if (lines.empty()) return;
  for (const std::string& line : lines) {
    Log::Info(line);
    if (logUI) AppendLogLine(*logUI, line, logUILines);
  }
}

}  // namespace twelve::chess::devtools
