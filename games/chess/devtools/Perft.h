// The move-generation counter as a tool: the space key counts `testFen` to `depth` (or divides it and
// compares with `expectedResults`), buttons run the fast or the full suite. Counting runs on a worker so the
// frame goes on; its log lines reach the debug log and the log label on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace twelve::chess::devtools {

class Perft : public Component {
 public:
  std::string testFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  int depth = 4;
  bool divide = false;
  // "move: count" lines (the divide of testFen at depth).
  std::string expectedResults;
  // Suites: "depth,count,fen" lines between "{" and "}".
  std::string fullPerftSuite;
  std::string fastPerftSuite;
  bool enableTimingStats = false;
  Ref<Text> logUI;
  Ref<Toggle> timingStatsToggle;
  // Lines kept in the log label (the debug log gets them all).
  int logUILines = 40;

  Perft();
  ~Perft() override;

  void Start() override;
  void Update() override;

  // Each starts only when nothing is counting (a single test only from depth 1, a suite only when it has
  // tests); false otherwise.
  bool RunSingleTest();
  bool StartFullSuiteRoutine(int repetitions = 1);
  bool StartFastSuiteRoutine(int repetitions = 1);
  bool IsRunning() const;
  // Moves finished log lines to the debug log and the label (each frame; tests may call it).
  void FlushLog();

 private:
  struct Shared;
  // A request that cannot run: a warning and a line in the label.
  void Refuse(const std::string& line);
  bool StartSuite(const std::string& suiteText, int repetitions);
  bool StartWork(std::function<void(Shared&)> work);
  std::shared_ptr<Shared> shared_;
};

}  // namespace twelve::chess::devtools
