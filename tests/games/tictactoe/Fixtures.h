// Small board fixtures for the tic-tac-toe rules tests: boards drawn as rows of 'x', 'o' and '.'.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tictactoe/rules/Board.h"
#include "games/tictactoe/rules/BoardConfig.h"
#include "games/tictactoe/rules/CellGrid.h"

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

// Hands out scripted picks (each taken modulo the count asked for, from the range's low end), then the
// low end; records the counts asked.
class ScriptedRandom : public common::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> picks = {}) : picks_(std::move(picks)) {}
  using RandomSource::Range;
  int Range(int low, int high) override {
    const int count = high - low;
    counts.push_back(count);
    if (picks_.empty() || count < 1) return low;
    const int pick = picks_.front();
    picks_.pop_front();
    return low + pick % count;
  }
  double Value() override { return 0; }
  std::vector<int> counts;

 private:
  std::deque<int> picks_;
};

// A 32-bit Mersenne twister with uniform integer picks: the recorded games and timings of these tests
// were taken with its draws, so the tests keep it rather than the shared seeded source.
class MersenneRandom : public common::RandomSource {
 public:
  explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}
  using RandomSource::Range;
  int Range(int low, int high) override {
    return high <= low ? low : std::uniform_int_distribution<int>(low, high - 1)(engine_);
  }
  double Value() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace twelve::tictactoe::test
