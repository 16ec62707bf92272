/*
 * Writes each line to stderr and an optional file, and can hold recent lines in memory. The
 * functions share one State and hold its mutex while they use it, so lines from several threads do
 * not mix. The mutex is not recursive: code holding it must not call back into the log.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>

namespace twelve::Log {
namespace {
struct State {
  std::mutex mutex;
  FILE* file = nullptr;
  bool enabled = true;
  bool capture = false;
  std::deque<std::string> captured;
};
State& S() {
  // Built on first use, so logging works even during static initialisation.
  static State s;
  return s;
}
const char* Prefix(Level l) {
  switch (l) {
    case Level::Warning: return "[warn] ";
    case Level::Error: return "[error] ";
    default: return "";
  }
}
}  // namespace

void Write(Level level, const std::string& line) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Capture comes before the enabled test, so lines are kept, without prefix, even when output is
  // off.
  if (s.capture) {
    s.captured.push_back(line);
    if (s.captured.size() > 2000) s.captured.pop_front();
  }
  if (!s.enabled) return;
  std::string text = std::string(Prefix(level)) + line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  if (s.file) {
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fflush(s.file);
  }
}

void SetFile(const std::string& path) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // If opening fails, file is null and lines go to stderr alone.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetEnabled(bool on) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().enabled = on;
}

bool Enabled() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().enabled;
}

void SetCapture(bool on) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().capture = on;
}

std::string Captured() {
  std::lock_guard<std::mutex> lock(S().mutex);
  std::string all;
  for (auto& l : S().captured) all += l + "\n";
  return all;
}

void ClearCaptured() {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().captured.clear();
}

}  // namespace twelve::Log
