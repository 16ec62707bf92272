// Where the engine's trace lines and debug-log lines go. Lines may come from a search thread, so they are
// queued (bounded) and the owner drains them on its own thread; nothing here touches UI objects.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace twelve::chess {

class EngineTrace {
 public:
  // Oldest lines are dropped beyond this many queued lines.
  static constexpr std::size_t maxQueuedLines = 512;

  // A trace line for the chess screen's debug text.
  static void Append(const std::string& text);
  // A line for the debug log.
  static void Log(const std::string& line);

  struct Line {
    bool isLog = false;
    std::string text;
  };
  // Takes every queued line, oldest first.
  static std::vector<Line> Drain();
  // Drops everything queued (tests and set-up).
  static void Clear();
  // Turns the queue off (benchmarks and tools that make millions of boards).
  static void SetEnabled(bool on);
};

}  // namespace twelve::chess
