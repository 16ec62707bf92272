/*
 * Reads the level text in one pass without copying it: an outer loop cuts off lines, an inner one
 * cuts fields at commas, and each field is trimmed and parsed strictly. The position of a line in
 * the result equals its line number in the text, which is what LevelLineIndex relies on.
 */
#include "games/watersort/rules/LevelStore.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace twelve::watersort {

namespace {

// isspace is undefined for negative values, which a plain char may hold for bytes above 127.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A whole field as an int; false for anything else (letters, a number too large, a stray sign).
bool ParseField(std::string_view field, int& value) {
  // from_chars takes a minus but no plus, so the plus is removed first. The second check keeps
  // "+-5" from passing as -5.
  if (!field.empty() && field.front() == '+') {
    field.remove_prefix(1);
    if (field.empty() || field.front() == '+' || field.front() == '-') return false;
  }
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be consumed; "12a" parses as 12 but stops at the letter and is refused.
  return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

LevelLoad ParseLevels(const std::string& text) {
  LevelLoad load;
  std::string_view rest(text);
  for (int lineNo = 0;; ++lineNo) {
    const size_t feed = rest.find('\n');
    std::string_view line = rest.substr(0, feed);
    LevelLine ids;
    while (true) {
      const size_t comma = line.find(',');
      const std::string_view field = Trim(line.substr(0, comma));
      if (!field.empty()) {
        int id = 0;
        if (!ParseField(field, id)) {
          load.failedLine = lineNo;
          load.error = "line " + std::to_string(lineNo) + ": \"" + std::string(field) + "\" is not a colour id";
          return load;
        }
        ids.push_back(id);
      }
      if (comma == std::string_view::npos) break;
      line.remove_prefix(comma + 1);
    }
    // Blank lines are stored as empty lists to keep the numbering, and a final line feed adds one
    // such entry.
    load.lines.push_back(std::move(ids));
    if (feed == std::string_view::npos) break;
    rest.remove_prefix(feed + 1);
  }
  return load;
}

int LevelLineIndex(int level) {
  if (level < kLevelLines) return level;
  const int r = level % kLevelLines;
  return r < kReplayFirstLine ? r + kReplayFirstLine : r;
}

}  // namespace twelve::watersort
