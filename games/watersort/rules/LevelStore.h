// The level resource: one level a line, each line a comma-separated list of colour ids that fill bottles
// of four units in order, and the rule that turns a level number into a line.
#pragma once

#include <string>
#include <vector>

namespace twelve::watersort {

// Lines the level numbers reach; the resource holds at least this many.
inline constexpr int kLevelLines = 1098;
// Past the last line the levels cycle through the lines from this one on.
inline constexpr int kReplayFirstLine = 200;

using LevelLine = std::vector<int>;

struct LevelLoad {
  std::vector<LevelLine> lines;
  // The line (from 0) whose field could not be read, where the load stopped; -1 when all were read.
  int failedLine = -1;
  std::string error;
};

// Splits at line feeds and commas; empty fields are skipped, a field is a decimal integer with an
// optional sign and surrounding white space (a carriage return included). A field that is not an
// integer stops the load: the lines before it are kept.
LevelLoad ParseLevels(const std::string& text);

// The line a level number plays: numbers up to 1097 play their own line; above, n mod 1098, raised by
// 200 when it falls among the first 200 lines.
int LevelLineIndex(int level);

}  // namespace twelve::watersort
