// The minimax opponent for win lengths 5 and 6: a winning-move scan, then alpha-beta over run scores.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/tictactoe/rules/Board.h"

namespace twelve::tictactoe {

class Computer5 {
 public:
  // {score, first index, second index} of a move in the board model.
  using Triple = std::array<double, 3>;

  static constexpr int winScore = 100000000;
  static int getWinScore() { return winScore; }

  // The computer plays white (X) on `board`, which must outlive this object.
  Computer5(const Board& board, int toWin);
  Computer5(Board&&, int) = delete;  // it keeps the board it is given: a temporary would dangle

  // The move {first index (column), second index (row)} for X.
  std::array<int, 2> calculateNextMove(int depth);

  // The first move in generation order after which white's run score reaches winScore.
  std::optional<Triple> searchWinningMove(const Board& board);
  Triple minimaxSearchAB(int depth, const Board& board, bool max, double alpha, double beta);

  // White's run score over black's (black's taken as 1 when it is 0).
  double evaluateBoardForWhite(const Board& board, bool blacksTurn);
  // Sums are 64-bit: a few runs scored twice winScore already pass the range of an int.
  std::int64_t getScore(const Board& board, bool forBlack, bool blacksTurn) const;
  std::int64_t evaluateHorizontal(const Board& board, bool forBlack, bool playersTurn) const;
  std::int64_t evaluateVertical(const Board& board, bool forBlack, bool playersTurn) const;
  std::int64_t evaluateDiagonal(const Board& board, bool forBlack, bool playersTurn) const;
  std::int64_t getConsecutiveSetScore(int count, int blocks, bool currentTurn) const;

  // Positions evaluated so far for the move in progress (the scan's candidates and the search's leaves);
  // calculateNextMove resets it.
  int evaluationCount() const { return evaluationCount_; }
  // What the last calculateNextMove cost, for the caller's log line.
  int lastEvaluationCount() const { return lastEvaluationCount_; }
  double lastMoveMilliseconds() const { return lastMoveMilliseconds_; }

 private:
  class Search;
  std::optional<Triple> WinningMove(Search& search);
  // The search exactly as the move order and cutoffs are defined (minimaxSearchAB).
  Triple SearchAB(Search& search, int depth, bool max, double alpha, double beta);
  // The same root, with the positions below it valued by an ordered search (see the source).
  Triple RootSearch(Search& search, int depth);
  double Value(Search& search, int depth, bool max, double alpha, double beta, int ply);
  double Evaluate(const Search& search, bool blacksTurn);
  double EvaluateWith(const Search& search, int cell, bool black, bool blacksTurn);

  std::vector<int> killers_;  // by ply: the last reply that cut its node off

  const Board* board_;
  int toWin_;
  int evaluationCount_ = 0;
  int lastEvaluationCount_ = 0;
  double lastMoveMilliseconds_ = 0;
};

}  // namespace twelve::tictactoe
