// The debug log: lines go to stderr and to the log file in the data folder; a scene can switch it off.
#pragma once

#include <sstream>
#include <string>

namespace twelve {

namespace Log {
enum class Level { Info, Warning, Error };
void Write(Level level, const std::string& line);
inline void Info(const std::string& line) { Write(Level::Info, line); }
inline void Warning(const std::string& line) { Write(Level::Warning, line); }
inline void Error(const std::string& line) { Write(Level::Error, line); }
// Also write to this file (appending); empty closes it.
void SetFile(const std::string& path);
// Turns the log off (or back on) for the rest of the run.
void SetEnabled(bool on);
bool Enabled();
// Keeps the last lines in memory, for tests that check what was logged.
void SetCapture(bool on);
std::string Captured();
void ClearCaptured();

// Log::Info(Log::Cat("a = ", a, " b = ", b))
template <class... A>
std::string Cat(const A&... parts) {
  std::ostringstream s;
  (s << ... << parts);
  return s.str();
}
}  // namespace Log

}  // namespace twelve
