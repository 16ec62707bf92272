// The two engine names of a file-based match (a record nothing in the match harness reads yet).
#pragma once

#include <string>

namespace twelve::chess {

struct VersusMatch {
  std::string whitePlayerName;
  std::string blackPlayerName;
};

}  // namespace twelve::chess
