/*
 * Builds and parses the names that carry a cell's row and column, with -1 standing for a part that
 * is not a number.
 */
#include "games/blockpuzzle/rules/CellName.h"

#include <charconv>
#include <vector>

namespace twelve::blockpuzzle {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

int TryParseInt(std::string_view text, int defaultValue) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus, so one plus is removed by hand; the check below then
  // turns down "++5" and "+-5".
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return defaultValue;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text, as in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
  return value;
}

std::string CellName(int row, int column) { return "Block_" + std::to_string(row) + "_" + std::to_string(column); }

std::optional<CellPos> ParseCellName(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = name.find('_'); at != std::string_view::npos; at = name.find('_', start)) {
    parts.push_back(name.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(name.substr(start));
  if (parts.size() < 3) return std::nullopt;
  const int row = TryParseInt(parts[1], -1);
  const int column = TryParseInt(parts[2], -1);
  if (row == -1 || column == -1) return std::nullopt;
  // "Block_3_7" gives {3, 7}. Parts after the third are ignored, and "Block_-2_0" gives row -2, so
  // a caller must still check the position against its board.
  return CellPos{row, column};
}

}  // namespace twelve::blockpuzzle
