// Small text helpers shared by the engine's readers.
#pragma once

#include <string>

namespace twelve::chess {

// The text without leading and trailing spaces, tabs and line breaks.
inline std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace twelve::chess
