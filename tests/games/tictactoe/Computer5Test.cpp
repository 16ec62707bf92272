// The minimax opponent: run scores, the winning-move scan and the chosen move, checked against a plain
// copy-the-board search built from the model's own operations.
#include <gtest/gtest.h>

#include "games/tictactoe/rules/Computer5.h"
#include "tests/games/tictactoe/Fixtures.h"

namespace twelve::tictactoe {
namespace {

using test::MersenneRandom;
using test::ModelOf;
using Triple = Computer5::Triple;

std::vector<std::string> Empty(int side) { return std::vector<std::string>(side, std::string(side, '.')); }

// The search as the rules describe it: a board copy per node, a full rescore at each leaf.
Triple PlainSearch(Computer5& scorer, int depth, const Board& board, bool max, double alpha, double beta) {
  if (depth == 0) return {scorer.evaluateBoardForWhite(board, !max), 0, 0};
  const auto moves = board.generateMoves();
  if (moves.empty()) return {scorer.evaluateBoardForWhite(board, !max), 0, 0};
  Triple best = max ? Triple{-1.0, 0, 0} : Triple{100000000, double(moves[0][0]), double(moves[0][1])};
  for (const auto& m : moves) {
    Board copy = board;
    copy.addStoneNoGUI(m[1], m[0], !max);
    Triple r = PlainSearch(scorer, depth - 1, copy, !max, alpha, beta);
    if (max) {
      alpha = std::max(alpha, r[0]);
      if (r[0] >= beta) return r;
      if (r[0] > best[0]) {
        r[1] = m[0];
        r[2] = m[1];
        best = r;
      }
    } else {
      beta = std::min(beta, r[0]);
      if (r[0] <= alpha) return r;
      if (r[0] < best[0]) {
        r[1] = m[0];
        r[2] = m[1];
        best = r;
      }
    }
  }
  return best;
}

TEST(BoardModel, StonesAndCandidateMoves) {
  Board board(9);
  EXPECT_TRUE(board.generateMoves().empty());
  EXPECT_TRUE(board.addStone(0, 0, true));
  EXPECT_FALSE(board.addStone(0, 0, false));
  EXPECT_EQ(board.At(0, 0), Board::kBlack);
  using Move = std::array<int, 2>;
  EXPECT_EQ(board.generateMoves(), (std::vector<Move>{{0, 1}, {1, 0}, {1, 1}}));
  // addStone swaps its arguments: (posX 2, posY 5) is the element [5, 2].
  board.addStone(2, 5, false);
  EXPECT_EQ(board.At(5, 2), Board::kWhite);
  EXPECT_FALSE(board.addStone(20, 0, false));  // off the board: refused, no write
}

TEST(Computer5Score, RunScoresByLengthBlocksAndTurn) {
  struct ScoreCase {
    int toWin, count, blocks;
    bool turn;
    std::int64_t expected;
  };
  constexpr std::int64_t W = Computer5::winScore;
  const ScoreCase cases[] = {
      {5, 4, 2, true, 0},     {5, 1, 0, true, 1},       {5, 2, 1, true, 3},     {5, 2, 0, true, 7},
      {5, 2, 0, false, 5},    {5, 3, 1, true, 10},      {5, 3, 0, true, 50000}, {5, 3, 1, false, 5},
      {5, 3, 0, false, 200},  {5, 4, 1, true, 1000000}, {5, 4, 1, false, 200},  {5, 4, 0, false, 250000},
      {5, 5, 2, false, W},    {5, 6, 1, true, 2 * W},   {6, 2, 0, true, 1},     {6, 3, 0, true, 7},
      {6, 4, 0, true, 50000}, {6, 5, 0, false, 250000}, {6, 5, 2, true, 0},     {6, 6, 2, true, W},
      {6, 7, 0, true, 2 * W}, {4, 1, 0, true, 2 * W},
  };
  const Board board(9);
  for (const ScoreCase& c : cases) {
    Computer5 computer(board, c.toWin);
    EXPECT_EQ(computer.getConsecutiveSetScore(c.count, c.blocks, c.turn), c.expected)
        << c.toWin << " " << c.count << " " << c.blocks << " " << c.turn;
  }
}

TEST(Computer5Score, BoardScoreCountsClosedEndsOnEveryLine) {
  // Three X in row 4: an open three along that line; each stone alone on its column and two diagonals.
  auto rows = Empty(9);
  rows[4] = "..xxx....";
  Board board = ModelOf(rows);
  Computer5 computer(board, 5);
  EXPECT_EQ(computer.getScore(board, false, false), 50000 + 3 + 6);  // white to move
  EXPECT_EQ(computer.getScore(board, false, true), 200 + 3 + 6);
  rows[4] = ".oxxx....";  // one end closed by O; O's single stone is closed by X on one side
  board = ModelOf(rows);
  EXPECT_EQ(computer.getScore(board, false, false), 10 + 3 + 6);
  EXPECT_EQ(computer.getScore(board, true, true), 1 + 1 + 2);
  rows[4] = ".........";
  rows[0] = "xxx......";  // the board edge closes a run too
  board = ModelOf(rows);
  EXPECT_EQ(computer.getScore(board, false, false), 10 + 3 + 5);  // the corner stone's one-cell diagonal: 0
}

TEST(Computer5Search, WinningMoveScanComesFirst) {
  struct ScanCase {
    const char* name;
    std::vector<std::string> rows;
    int toWin;
    std::array<int, 2> expected;  // {column, row}
  };
  auto four = Empty(9);
  four[4] = "..xxxx...";
  four[6] = "..oooo...";  // O threatens too; X's own win is taken without a search
  auto longer = Empty(9);
  longer[3] = "xxxx.x...";  // filling the gap makes six: scored above a win, though it does not win
  longer[7] = ".ooo.....";
  auto six = Empty(11);
  six[5] = "...xxxxx...";
  six[6] = "...ooooo...";
  const ScanCase cases[] = {
      {"completes five, first in move order", four, 5, {1, 4}},
      {"a run longer than the win length", longer, 5, {4, 3}},
      {"completes six", six, 6, {2, 5}},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Board board = ModelOf(c.rows);
    Computer5 computer(board, c.toWin);
    const auto scan = computer.searchWinningMove(board);
    ASSERT_TRUE(scan);
    EXPECT_EQ(computer.calculateNextMove(4), c.expected);
  }
  const Board quiet = ModelOf(Empty(9));
  EXPECT_FALSE(Computer5(quiet, 5).searchWinningMove(quiet));
}

TEST(Computer5Search, BlocksAFourAndEvaluatesRatios) {
  auto rows = Empty(9);
  rows[2] = "xoooo....";  // O's four, closed on the left: only (5, 2) stops it
  rows[6] = "....x....";
  const Board board = ModelOf(rows);
  Computer5 computer(board, 5);
  EXPECT_EQ(computer.calculateNextMove(2), (std::array<int, 2>{5, 2}));
  EXPECT_GT(computer.lastEvaluationCount(), 0);
  EXPECT_EQ(computer.evaluationCount(), 0);
  // White's score over black's, each with its own turn flag; black's score of 0 divides as 1.
  EXPECT_DOUBLE_EQ(computer.evaluateBoardForWhite(board, false),
                   double(computer.getScore(board, false, false)) / double(computer.getScore(board, true, false)));
  auto lone = Empty(9);
  lone[4] = "....x....";
  const Board white = ModelOf(lone);
  EXPECT_DOUBLE_EQ(computer.evaluateBoardForWhite(white, true), double(computer.getScore(white, false, true)));
}

TEST(Computer5Search, ChoosesThePlainSearchMove) {
  // The move search orders and prunes its own way below the root; the move it plays must be the plain
  // search's on every kind of position: crowded and sparse, both win lengths, depths 2 to 4.
  MersenneRandom random(7);
  for (int round = 0; round < 24; ++round) {
    const int side = round % 2 == 0 ? 9 : 11;
    const int toWin = round % 3 == 0 ? 6 : 5;
    const int depth = round < 12 ? 2 : round < 18 ? 3 : 4;
    Board board(side);
    const int stones = depth == 4 ? 3 + random.Below(3) : 4 + random.Below(side == 9 ? 14 : 8);
    for (int k = 0; k < stones; ++k) board.addStoneNoGUI(random.Below(side), random.Below(side), k % 2 == 0);
    SCOPED_TRACE(round);
    Computer5 fast(board, toWin);
    Computer5 plain(board, toWin);
    const auto move = fast.calculateNextMove(depth);
    if (fast.searchWinningMove(board)) continue;
    const Triple expected = PlainSearch(plain, depth, board, true, -1.0, Computer5::winScore);
    EXPECT_EQ(move, (std::array<int, 2>{int(expected[1]), int(expected[2])}));
    EXPECT_EQ(fast.minimaxSearchAB(depth, board, true, -1.0, Computer5::winScore), expected);
  }
}

}  // namespace
}  // namespace twelve::tictactoe
