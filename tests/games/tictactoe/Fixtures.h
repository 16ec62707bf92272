// Small board fixtures for the tic-tac-toe rules tests: boards drawn as rows of 'x', 'o' and '.'.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/tictactoe/rules/Board.h"
#include "games/tictactoe/rules/BoardConfig.h"
#include "games/tictactoe/rules/CellGrid.h"
#include "games/tictactoe/rules/RandomSource.h"

namespace twelve::tictactoe::test {

// Rows top to bottom; in each, columns left to right.
inline CellGrid Cells(const std::vector<std::string>& rows) {
  CellGrid cells(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      if (rows[r][c] == 'o') cells.SetOwner({c, r}, MARK_O);
      if (rows[r][c] == 'x') cells.SetOwner({c, r}, MARK_X);
    }
  return cells;
}

// The same drawing as the minimax board model (element [column, row], X white, O black).
inline Board ModelOf(const std::vector<std::string>& rows) {
  Board board(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      if (rows[r][c] != '.') board.addStone(r, c, rows[r][c] == 'o');
  return board;
}

// Hands out scripted picks (each taken modulo the count asked for), then 0; records the counts asked.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> picks = {}) : picks_(std::move(picks)) {}
  int Below(int count) override {
    counts.push_back(count);
    if (picks_.empty()) return 0;
    const int pick = picks_.front();
    picks_.pop_front();
    return pick % count;
  }
  std::vector<int> counts;

 private:
  std::deque<int> picks_;
};

}  // namespace twelve::tictactoe::test
