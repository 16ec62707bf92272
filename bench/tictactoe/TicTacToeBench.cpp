// Cost of the hard computer's reply: the minimax opponent on 11x11, the pattern opponent on 3x3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>

#include "games/common/rules/RandomSource.h"
#include "games/tictactoe/rules/Board.h"
#include "games/tictactoe/rules/BoardConfig.h"
#include "games/tictactoe/rules/CellGrid.h"
#include "games/tictactoe/rules/Computer.h"
#include "games/tictactoe/rules/Computer5.h"
#include "games/tictactoe/rules/WinRule.h"

namespace twelve::tictactoe {
namespace {

constexpr int kHard = 2;  // mode 2 without the easing

// The longest run of `mark` through p in any of the four directions.
int LongestRun(const CellGrid& cells, Point p, int mark) {
  int longest = 0;
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
    int length = 1;
    for (int sign : {1, -1})
      for (Point q(p.x + sign * dx, p.y + sign * dy); cells.Owner(q) == mark;
           q = Point(q.x + sign * dx, q.y + sign * dy))
        ++length;
    longest = std::max(longest, length);
  }
  return longest;
}

// A position with `stones` marks, O and X in turn, scattered at random but with no run of the win length or longer (the
// scan for a winning move would answer at once).
struct Position {
  CellGrid cells;
  Board board;
};
Position Scatter(int side, int toWin, int stones, std::uint32_t seed) {
  common::SeededRandom random(seed);
  Position position{CellGrid(side), Board(side)};
  for (int placed = 0; placed < stones;) {
    const Point p(random.Below(side), random.Below(side));
    if (!position.cells.IsEmpty(p)) continue;
    const int mark = placed % 2 == 0 ? MARK_O : MARK_X;
    position.cells.SetOwner(p, mark);
    if (LongestRun(position.cells, p, mark) >= toWin) {
      position.cells.SetOwner(p, 0);
      continue;
    }
    position.board.addStone(p.y, p.x, mark == MARK_O);
    ++placed;
  }
  return position;
}

// The first argument: 0 the reply to the human's first mark in the centre of an otherwise empty board,
// 1 a half-full board (60 marks, X to move). The second is the win length: 5 and 6 are the minimax
// opponent's, 4 the pattern opponent's.
void BM_TicTacToeHard11(benchmark::State& state) {
  const int toWin = static_cast<int>(state.range(1));
  Position position{CellGrid(11), Board(11)};
  if (state.range(0) == 0) {
    position.cells.SetOwner({5, 5}, MARK_O);
    position.board.addStone(5, 5, true);
  } else {
    // A seed whose position X cannot win at once, so that the reply is a full search.
    for (std::uint32_t seed = 42;; ++seed) {
      position = Scatter(11, toWin, 60, seed);
      if (toWin < 5 || !Computer5(position.board, toWin).searchWinningMove(position.board)) break;
    }
  }
  if (toWin == 4) {
    common::SeededRandom random(1);
    Computer computer(position.cells, toWin, kHard);
    for (auto _ : state) benchmark::DoNotOptimize(computer.FindingAway(random));
    return;
  }
  Computer5 computer(position.board, toWin);
  for (auto _ : state) benchmark::DoNotOptimize(computer.calculateNextMove(MinimaxDepth(kHard)));
  state.counters["evaluations"] = computer.lastEvaluationCount();
}
BENCHMARK(BM_TicTacToeHard11)->ArgsProduct({{0, 1}, {4, 5, 6}})->Unit(benchmark::kMillisecond);

// Arg 0: the reply to a centre O; arg 1: to a board with two marks each.
void BM_TicTacToeHard3(benchmark::State& state) {
  CellGrid cells(3);
  cells.SetOwner({1, 1}, MARK_O);
  if (state.range(0) == 1) {
    cells.SetOwner({0, 0}, MARK_X);
    cells.SetOwner({2, 0}, MARK_O);
    cells.SetOwner({0, 2}, MARK_X);
  }
  common::SeededRandom random(1);
  Computer computer(cells, 3, kHard);
  for (auto _ : state) benchmark::DoNotOptimize(computer.FindingAway(random));
}
BENCHMARK(BM_TicTacToeHard3)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twelve::tictactoe
