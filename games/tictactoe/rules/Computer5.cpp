// Minimax opponent. The search places and lifts stones on one working board whose line scores are kept
// up to date, instead of copying and rescoring the whole board at every node, and below the root it tries
// the likeliest moves first; the move it plays is the plain copy-and-score search's (see RootSearch).
#include "games/tictactoe/rules/Computer5.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace twelve::tictactoe {
namespace {

std::int64_t SetScore(int toWin, int count, int blocks, bool t) {
  constexpr std::int64_t W = Computer5::winScore;
  if (blocks == 2 && count < toWin) return 0;
  if (toWin == 6) {
    if (count <= 2) return 1;
    if (count == 6) return W;
    if (count > 6) return 2 * W;
    return SetScore(5, count - 1, blocks, t);  // 3, 4, 5 of six score as 2, 3, 4 of five
  }
  if (toWin != 5) return 2 * W;
  switch (count) {
    case 1:
      return 1;
    case 2:
      return blocks > 0 ? 3 : (t ? 7 : 5);
    case 3:
      return t ? (blocks > 0 ? 10 : 50000) : (blocks > 0 ? 5 : 200);
    case 4:
      return t ? 1000000 : (blocks > 0 ? 200 : 250000);
    case 5:
      return W;
    default:
      return 2 * W;
  }
}

// getConsecutiveSetScore for every run length up to maxCount, by [count][blocks][turn].
class RunTable {
 public:
  RunTable(int toWin, int maxCount) : maxCount_(std::max(maxCount, 1)), scores_((maxCount_ + 1) * 6) {
    for (int count = 0; count <= maxCount_; ++count)
      for (int blocks = 0; blocks <= 2; ++blocks)
        for (int turn = 0; turn < 2; ++turn)
          scores_[Slot(count, blocks, turn == 0)] = SetScore(toWin, count, blocks, turn == 0);
  }
  std::int64_t operator()(int count, int blocks, bool t) const {
    return scores_[Slot(std::min(count, maxCount_), blocks, t)];
  }

 private:
  static int Slot(int count, int blocks, bool t) { return (count * 3 + blocks) * 2 + (t ? 0 : 1); }
  int maxCount_;
  std::vector<std::int64_t> scores_;
};

// One line's scores: {white with t, white without, black with t, black without}.
using LineScores = std::array<std::int64_t, 4>;

// Scores the runs of both sides along one line; cellAt(k) is the k-th element. For each side the line's
// start and end and an opposing stone close a run's end; an empty element leaves it open.
template <class CellAt>
LineScores ScoreLine(int length, CellAt cellAt, const RunTable& table) {
  LineScores score{};
  int count[2] = {0, 0};  // white, black
  int blocks[2] = {2, 2};
  auto close = [&](int side, int closed) {
    if (count[side] == 0) return;
    score[side * 2] += table(count[side], closed, true);
    score[side * 2 + 1] += table(count[side], closed, false);
    count[side] = 0;
  };
  for (int k = 0; k < length; ++k) {
    const int v = cellAt(k);
    if (v == 0) {
      for (int side = 0; side < 2; ++side) {
        close(side, blocks[side] - 1);
        blocks[side] = 1;
      }
      continue;
    }
    const int own = v == Board::kWhite ? 0 : 1;
    ++count[own];
    close(1 - own, blocks[1 - own]);
    blocks[1 - own] = 2;
  }
  close(0, blocks[0]);
  close(1, blocks[1]);
  return score;
}

// White's score over black's, black's 0 taken as 1.
double Ratio(std::int64_t white, std::int64_t black) {
  return static_cast<double>(white) / static_cast<double>(black == 0 ? 1 : black);
}

// A side's score from line or board totals.
std::int64_t Pick(const LineScores& s, bool forBlack, bool t) { return s[(forBlack ? 2 : 0) + (t ? 0 : 1)]; }

// The lines of an n x n matrix as element offsets (i * n + j), in four groups: along the second index,
// along the first, equal index sum and equal index difference, one-element corner diagonals included.
using Line = std::vector<int>;
using LineGroups = std::array<std::vector<Line>, 4>;
LineGroups BuildLines(int n) {
  LineGroups groups;
  for (int i = 0; i < n; ++i) {
    Line line;
    for (int j = 0; j < n; ++j) line.push_back(i * n + j);
    groups[0].push_back(std::move(line));
  }
  for (int j = 0; j < n; ++j) {
    Line line;
    for (int i = 0; i < n; ++i) line.push_back(i * n + j);
    groups[1].push_back(std::move(line));
  }
  for (int s = 0; s <= 2 * n - 2; ++s) {
    Line line;
    for (int i = std::max(0, s - n + 1); i <= std::min(s, n - 1); ++i) line.push_back(i * n + (s - i));
    groups[2].push_back(std::move(line));
  }
  for (int d = -(n - 1); d <= n - 1; ++d) {
    Line line;
    for (int i = std::max(0, d); i <= std::min(n - 1, n - 1 + d); ++i) line.push_back(i * n + (i - d));
    groups[3].push_back(std::move(line));
  }
  return groups;
}

// Built once per board side and kept: the map's nodes never move, so the references stay valid.
const LineGroups& LinesOf(int n) {
  static std::mutex guard;
  static std::map<int, LineGroups> bySide;
  std::lock_guard<std::mutex> lock(guard);
  auto found = bySide.find(n);
  if (found == bySide.end()) found = bySide.emplace(n, BuildLines(n)).first;
  return found->second;
}

LineScores ScoreCells(const std::vector<int>& cells, const Line& line, const RunTable& table) {
  return ScoreLine(
      static_cast<int>(line.size()), [&](int k) { return cells[line[k]]; }, table);
}

// One side's score over the given groups of lines of a board.
std::int64_t ScoreGroups(const Board& board, std::initializer_list<int> groups, bool forBlack, bool playersTurn,
                         int toWin) {
  const LineGroups& lines = LinesOf(board.Size());
  const RunTable table(toWin, board.Size());
  const bool t = forBlack == playersTurn;
  std::int64_t score = 0;
  for (int g : groups)
    for (const Line& line : lines[g]) score += Pick(ScoreCells(board.getBoardMatrix(), line, table), forBlack, t);
  return score;
}

}  // namespace

// The working board of one search, with every line's score for both sides and both turn flags.
class Computer5::Search {
 public:
  Search(const Board& board, int toWin) : n_(board.Size()), table_(toWin, n_), cells_(board.getBoardMatrix()) {
    // Each line keeps its own contiguous copy of its elements, so that scoring one reads a short run of
    // bytes; every cell knows its line and its place in it for each of the four directions.
    cellLines_.assign(cells_.size(), {});
    cellPlaces_.assign(cells_.size(), {});
    const LineGroups& groups = LinesOf(n_);
    for (int slot = 0; slot < 4; ++slot)
      for (const Line& line : groups[slot]) {
        const int id = static_cast<int>(lineStart_.size());
        lineStart_.push_back(static_cast<int>(lineCells_.size()));
        lineLength_.push_back(static_cast<int>(line.size()));
        for (size_t k = 0; k < line.size(); ++k) {
          cellLines_[line[k]][slot] = id;
          cellPlaces_[line[k]][slot] = static_cast<int>(k);
          lineCells_.push_back(static_cast<std::int8_t>(cells_[line[k]]));
        }
      }
    scratch_.assign(static_cast<size_t>(n_), 0);
    scores_.assign(lineStart_.size(), {});
    for (size_t id = 0; id < lineStart_.size(); ++id) Rescore(static_cast<int>(id), +1);
    neighbours_.assign(cells_.size(), 0);
    for (int c = 0; c < n_ * n_; ++c)
      if (cells_[c] > 0) Touch(c, +1);
  }

  void Place(int cell, int value) {
    Change(cell, value);
    Touch(cell, +1);
  }
  void Lift(int cell) {
    Touch(cell, -1);
    Change(cell, 0);
  }

  std::int64_t Total(bool forBlack, bool t) const { return Pick(total_, forBlack, t); }

  // The totals as they would be with `value` on the empty `cell`, without placing it.
  LineScores TotalsWith(int cell, int value) const {
    LineScores totals = total_;
    for (int slot = 0; slot < 4; ++slot) {
      const int id = cellLines_[cell][slot];
      std::int8_t* copy = scratch_.data();
      const int length = lineLength_[id];
      std::copy_n(&lineCells_[lineStart_[id]], length, copy);
      copy[cellPlaces_[cell][slot]] = static_cast<std::int8_t>(value);
      const LineScores now = ScoreLine(
          length, [&](int k) { return copy[k]; }, table_);
      for (int k = 0; k < 4; ++k) totals[k] += now[k] - scores_[id][k];
    }
    return totals;
  }

  // Candidate moves in the board model's order: first index outer, second inner.
  void Moves(std::vector<int>& out) const {
    out.clear();
    for (int c = 0; c < n_ * n_; ++c)
      if (cells_[c] <= 0 && neighbours_[c] > 0) out.push_back(c);
  }

  int Side() const { return n_; }

 private:
  void Change(int cell, int value) {
    for (int id : cellLines_[cell]) Rescore(id, -1);
    cells_[cell] = value;
    for (int slot = 0; slot < 4; ++slot)
      lineCells_[lineStart_[cellLines_[cell][slot]] + cellPlaces_[cell][slot]] = static_cast<std::int8_t>(value);
    for (int id : cellLines_[cell]) Rescore(id, +1);
  }

  // Recomputes a line's scores when sign is +1, or takes its stored scores out of the totals when -1.
  void Rescore(int id, int sign) {
    LineScores& stored = scores_[id];
    if (sign > 0) {
      const std::int8_t* line = &lineCells_[lineStart_[id]];
      stored = ScoreLine(
          lineLength_[id], [&](int k) { return line[k]; }, table_);
    }
    for (int k = 0; k < 4; ++k) total_[k] += sign * stored[k];
  }

  void Touch(int cell, int delta) {
    const int i = cell / n_, j = cell % n_;
    for (int di = -1; di <= 1; ++di)
      for (int dj = -1; dj <= 1; ++dj) {
        const int a = i + di, b = j + dj;
        if ((di != 0 || dj != 0) && a >= 0 && b >= 0 && a < n_ && b < n_) neighbours_[a * n_ + b] += delta;
      }
  }

  int n_;
  RunTable table_;
  std::vector<int> cells_;
  std::vector<std::array<int, 4>> cellLines_;   // line id by direction
  std::vector<std::array<int, 4>> cellPlaces_;  // place in that line
  std::vector<std::int8_t> lineCells_;
  std::vector<int> lineStart_;
  std::vector<int> lineLength_;
  std::vector<LineScores> scores_;
  LineScores total_{};
  std::vector<int> neighbours_;               // occupied neighbours of each cell
  mutable std::vector<std::int8_t> scratch_;  // one line with a stone tried on it
};

Computer5::Computer5(const Board& board, int toWin) : board_(&board), toWin_(toWin) {}

std::array<int, 2> Computer5::calculateNextMove(int depth) {
  const auto began = std::chrono::steady_clock::now();
  Search search(*board_, toWin_);
  std::optional<Triple> r = WinningMove(search);
  if (!r) r = RootSearch(search, depth);
  lastMoveMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  lastEvaluationCount_ = evaluationCount_;
  evaluationCount_ = 0;
  return {static_cast<int>((*r)[1]), static_cast<int>((*r)[2])};
}

std::optional<Computer5::Triple> Computer5::searchWinningMove(const Board& board) {
  Search search(board, toWin_);
  return WinningMove(search);
}

Computer5::Triple Computer5::minimaxSearchAB(int depth, const Board& board, bool max, double alpha, double beta) {
  Search search(board, toWin_);
  return SearchAB(search, depth, max, alpha, beta);
}

std::optional<Computer5::Triple> Computer5::WinningMove(Search& search) {
  std::vector<int> moves;
  search.Moves(moves);
  const int n = search.Side();
  for (int m : moves) {
    ++evaluationCount_;
    search.Place(m, Board::kWhite);
    const bool wins = search.Total(false, true) >= winScore;  // white's score with white to move
    search.Lift(m);
    if (wins) return Triple{0, double(m / n), double(m % n)};
  }
  return std::nullopt;
}

Computer5::Triple Computer5::SearchAB(Search& search, int depth, bool max, double alpha, double beta) {
  if (depth == 0) return {Evaluate(search, !max), 0, 0};
  std::vector<int> moves;
  search.Moves(moves);
  if (moves.empty()) return {Evaluate(search, !max), 0, 0};
  const int n = search.Side();
  Triple best = max ? Triple{-1.0, 0, 0} : Triple{100000000, double(moves[0] / n), double(moves[0] % n)};
  for (int m : moves) {
    search.Place(m, max ? Board::kWhite : Board::kBlack);
    Triple r = SearchAB(search, depth - 1, !max, alpha, beta);
    search.Lift(m);
    if (max) {
      alpha = std::max(alpha, r[0]);
      if (r[0] >= beta) return r;
      if (r[0] > best[0]) {
        r[1] = m / n;
        r[2] = m % n;
        best = r;
      }
    } else {
      beta = std::min(beta, r[0]);
      if (r[0] <= alpha) return r;
      if (r[0] < best[0]) {
        r[1] = m / n;
        r[2] = m % n;
        best = r;
      }
    }
  }
  return best;
}

// The root below walks its moves in generation order with the same window, cutoff and strict-improvement
// rules as SearchAB, so it keeps the same move. What lies below a root move only has to give that move's
// value: fail-soft alpha-beta returns a node's exact minimax value whenever it falls inside the window,
// a bound on the right side of the window otherwise, and a minimax value does not depend on the order in
// which moves are tried. So the nodes below search their best-looking moves first (and the last reply that
// cut a sibling off), which prunes far more. The one place where SearchAB passes a deeper move up to the
// root is a root move worth winScore or more: its black reply node, whose first move SearchAB returns as
// is; that case is kept below.
Computer5::Triple Computer5::RootSearch(Search& search, int depth) {
  std::vector<int> moves;
  search.Moves(moves);
  if (depth <= 1 || moves.empty()) return SearchAB(search, depth, true, -1.0, winScore);
  killers_.assign(static_cast<size_t>(depth) + 1, -1);
  const int n = search.Side();
  const double beta = winScore;
  const int count = static_cast<int>(moves.size());
  // (bestValue, bestIndex): the highest value found and the earliest move that has it. SearchAB keeps the
  // first move of the highest value, so an earlier move needs only to tie the best, a later one to beat it.
  double bestValue = -1.0;
  int bestIndex = count;
  // Seed the best with the move that looks best right away: a high bound early lets every other root
  // move be refuted cheaply instead of searched out.
  int seed = 0;
  double seedKey = -1.0;
  for (int k = 0; k < count; ++k) {
    const double key = EvaluateWith(search, moves[k], false, true);
    if (key > seedKey) seedKey = key, seed = k;
  }
  search.Place(moves[seed], Board::kWhite);
  const double seedValue = Value(search, depth - 1, false, -1.0, beta, 1);
  search.Lift(moves[seed]);
  if (seedValue < beta) {
    bestValue = seedValue;
    bestIndex = seed;
  }
  std::vector<int> replies;
  for (int k = 0; k < count; ++k) {
    if (k == bestIndex) continue;
    const int m = moves[k];
    const double low = k < bestIndex ? std::nextafter(bestValue, -std::numeric_limits<double>::infinity()) : bestValue;
    search.Place(m, Board::kWhite);
    const double v = Value(search, depth - 1, false, low, beta, 1);
    if (v >= beta) {
      // The first move in order worth winScore: SearchAB returns its black node's opening triple
      // {100000000, first reply} as is, or the evaluation when black has no reply.
      search.Moves(replies);
      search.Lift(m);
      if (replies.empty()) return {v, 0, 0};
      return {100000000, double(replies[0] / n), double(replies[0] % n)};
    }
    search.Lift(m);
    if (v > low && (v > bestValue || k < bestIndex)) {
      bestValue = v;
      bestIndex = k;
    }
  }
  return {bestValue, double(moves[bestIndex] / n), double(moves[bestIndex] % n)};
}

double Computer5::Value(Search& search, int depth, bool max, double alpha, double beta, int ply) {
  if (depth == 0) return Evaluate(search, !max);
  std::vector<int> moves;
  search.Moves(moves);
  if (moves.empty()) return Evaluate(search, !max);
  const int stone = max ? Board::kWhite : Board::kBlack;
  const int killer = killers_[ply];
  double best = max ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  // Folds one child's value in; true when the node is cut off.
  auto take = [&](int m, double v) {
    if (max) {
      best = std::max(best, v);
      alpha = std::max(alpha, best);
    } else {
      best = std::min(best, v);
      beta = std::min(beta, best);
    }
    if (alpha < beta) return false;
    killers_[ply] = m;
    return true;
  };
  if (depth <= 2) {
    // Near the leaves sorting costs about what it saves: the killer first, then in order. Leaves are
    // valued without placing the stone.
    auto child = [&](int m) {
      if (depth == 2) {
        search.Place(m, stone);
        const double v = Value(search, 1, !max, alpha, beta, ply + 1);
        search.Lift(m);
        return v;
      }
      ++evaluationCount_;
      return EvaluateWith(search, m, !max, max);
    };
    const bool hasKiller = std::find(moves.begin(), moves.end(), killer) != moves.end();
    if (hasKiller && take(killer, child(killer))) return best;
    for (int m : moves)
      if (m != killer && take(m, child(m))) break;
    return best;
  }
  // Deeper: the killer first, then by the value of the position right after the move.
  std::vector<std::pair<double, int>> order;
  order.reserve(moves.size());
  for (int m : moves) {
    double key = EvaluateWith(search, m, !max, max);
    if (!max) key = -key;
    if (m == killer) key = std::numeric_limits<double>::infinity();
    order.emplace_back(key, m);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : order) {
    const int m = entry.second;
    search.Place(m, stone);
    const double v = Value(search, depth - 1, !max, alpha, beta, ply + 1);
    search.Lift(m);
    if (take(m, v)) break;
  }
  return best;
}

double Computer5::Evaluate(const Search& search, bool blacksTurn) {
  ++evaluationCount_;
  return Ratio(search.Total(false, !blacksTurn), search.Total(true, blacksTurn));
}

double Computer5::EvaluateWith(const Search& search, int cell, bool black, bool blacksTurn) {
  const LineScores totals = search.TotalsWith(cell, black ? Board::kBlack : Board::kWhite);
  return Ratio(Pick(totals, false, !blacksTurn), Pick(totals, true, blacksTurn));
}

double Computer5::evaluateBoardForWhite(const Board& board, bool blacksTurn) {
  ++evaluationCount_;
  double b = static_cast<double>(getScore(board, true, blacksTurn));
  const double w = static_cast<double>(getScore(board, false, blacksTurn));
  if (b == 0) b = 1;
  return w / b;
}

std::int64_t Computer5::getScore(const Board& board, bool forBlack, bool blacksTurn) const {
  return evaluateHorizontal(board, forBlack, blacksTurn) + evaluateVertical(board, forBlack, blacksTurn) +
         evaluateDiagonal(board, forBlack, blacksTurn);
}

std::int64_t Computer5::evaluateHorizontal(const Board& board, bool forBlack, bool playersTurn) const {
  return ScoreGroups(board, {0}, forBlack, playersTurn, toWin_);
}

std::int64_t Computer5::evaluateVertical(const Board& board, bool forBlack, bool playersTurn) const {
  return ScoreGroups(board, {1}, forBlack, playersTurn, toWin_);
}

std::int64_t Computer5::evaluateDiagonal(const Board& board, bool forBlack, bool playersTurn) const {
  return ScoreGroups(board, {2, 3}, forBlack, playersTurn, toWin_);
}

std::int64_t Computer5::getConsecutiveSetScore(int count, int blocks, bool currentTurn) const {
  return SetScore(toWin_, count, blocks, currentTurn);
}

}  // namespace twelve::tictactoe
