// Minimax opponent. The search places and lifts stones on one working board whose line scores are kept
// up to date, instead of copying and rescoring the whole board at every node: the moves, scores and
// tie-breaks are those of the plain copy-and-score search.
#include "games/tictactoe/rules/Computer5.h"

#include <algorithm>
#include <chrono>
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

struct LineScore {
  std::int64_t whenTurn = 0;   // the side is to move (t true)
  std::int64_t otherwise = 0;  // t false
};

// Scores the runs of `side` along one line; cellAt(k) is the k-th element. The line's start and an
// opposing stone close a run's end; an empty element leaves it open.
template <class CellAt>
LineScore ScoreLine(int length, CellAt cellAt, int side, int toWin) {
  LineScore score;
  int count = 0;
  int blocks = 2;
  auto add = [&](int closed) {
    score.whenTurn += SetScore(toWin, count, closed, true);
    score.otherwise += SetScore(toWin, count, closed, false);
  };
  for (int k = 0; k < length; ++k) {
    const int v = cellAt(k);
    if (v == side) {
      ++count;
    } else if (v == 0) {
      if (count > 0) add(blocks - 1);
      count = 0;
      blocks = 1;
    } else {
      if (count > 0) add(blocks);
      count = 0;
      blocks = 2;
    }
  }
  if (count > 0) add(blocks);
  return score;
}

int SideValue(bool forBlack) { return forBlack ? Board::kBlack : Board::kWhite; }

std::int64_t Pick(const LineScore& s, bool t) { return t ? s.whenTurn : s.otherwise; }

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

LineScore ScoreCells(const std::vector<int>& cells, const Line& line, int side, int toWin) {
  return ScoreLine(
      static_cast<int>(line.size()), [&](int k) { return cells[line[k]]; }, side, toWin);
}

// One side's score over the given groups of lines of a board.
std::int64_t ScoreGroups(const Board& board, std::initializer_list<int> groups, bool forBlack, bool playersTurn,
                         int toWin) {
  const LineGroups& lines = LinesOf(board.Size());
  const bool t = forBlack == playersTurn;
  std::int64_t score = 0;
  for (int g : groups)
    for (const Line& line : lines[g])
      score += Pick(ScoreCells(board.getBoardMatrix(), line, SideValue(forBlack), toWin), t);
  return score;
}

}  // namespace

// The working board of one search, with every line's score for both sides and both turn flags.
class Computer5::Search {
 public:
  Search(const Board& board, int toWin) : n_(board.Size()), toWin_(toWin), cells_(board.getBoardMatrix()) {
    cellLines_.assign(cells_.size(), {});
    const LineGroups& groups = LinesOf(n_);
    for (int slot = 0; slot < 4; ++slot)
      for (const Line& line : groups[slot]) {
        const int id = static_cast<int>(lines_.size());
        for (int c : line) cellLines_[c][slot] = id;
        lines_.push_back(&line);
      }
    scores_.assign(lines_.size(), {});
    for (size_t id = 0; id < lines_.size(); ++id) Rescore(static_cast<int>(id), +1);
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

  std::int64_t Total(bool forBlack, bool t) const { return total_[Slot(forBlack, t)]; }

  // Candidate moves in the board model's order: first index outer, second inner.
  void Moves(std::vector<int>& out) const {
    out.clear();
    for (int c = 0; c < n_ * n_; ++c)
      if (cells_[c] <= 0 && neighbours_[c] > 0) out.push_back(c);
  }

  int Side() const { return n_; }

 private:
  static int Slot(bool forBlack, bool t) { return (forBlack ? 2 : 0) + (t ? 0 : 1); }

  void Change(int cell, int value) {
    for (int id : cellLines_[cell]) Rescore(id, -1);
    cells_[cell] = value;
    for (int id : cellLines_[cell]) Rescore(id, +1);
  }

  // Recomputes a line's scores when sign is +1, or takes its stored scores out of the totals when -1.
  void Rescore(int id, int sign) {
    auto& stored = scores_[id];
    if (sign > 0) {
      const LineScore white = ScoreCells(cells_, *lines_[id], Board::kWhite, toWin_);
      const LineScore black = ScoreCells(cells_, *lines_[id], Board::kBlack, toWin_);
      stored = {white.whenTurn, white.otherwise, black.whenTurn, black.otherwise};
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
  int toWin_;
  std::vector<int> cells_;
  std::vector<std::array<int, 4>> cellLines_;
  std::vector<const Line*> lines_;
  std::vector<std::array<std::int64_t, 4>> scores_;
  std::array<std::int64_t, 4> total_{};
  std::vector<int> neighbours_;  // occupied neighbours of each cell
};

Computer5::Computer5(const Board& board, int toWin) : board_(&board), toWin_(toWin) {}

std::array<int, 2> Computer5::calculateNextMove(int depth) {
  const auto began = std::chrono::steady_clock::now();
  Search search(*board_, toWin_);
  std::optional<Triple> r = WinningMove(search);
  if (!r) r = SearchAB(search, depth, true, -1.0, winScore);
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

double Computer5::Evaluate(const Search& search, bool blacksTurn) {
  ++evaluationCount_;
  double b = static_cast<double>(search.Total(true, blacksTurn));
  const double w = static_cast<double>(search.Total(false, !blacksTurn));
  if (b == 0) b = 1;
  return w / b;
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
