// The report of the last search, for display.
#pragma once

#include <string>

namespace twelve::chess {

struct SearchDiagnostics {
  int lastCompletedDepth = 0;
  std::string moveVal;  // the best move in algebraic notation
  std::string move;     // the best move as square names, e.g. e2-e4
  int eval = 0;
  bool isBook = false;
  int numPositionsEvaluated = 0;
};

}  // namespace twelve::chess
