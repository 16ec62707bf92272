/*
 * Searches depth-first for pours that sort a board, and checks a given move list by playing it
 * out. Solve runs one Search on a copy of the start. Run recurses on that single board, changing
 * it in place and undoing each pour that leads nowhere, while path_ holds the pours made so far.
 * Replays uses the same pour and win rules without searching.
 */
#include "tools/watersort/Solver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace twelve::watersort {

namespace {

// The board with its bottles in sorted order: boards that differ only by which bottle is where are one.
std::string Key(const std::vector<Bottle>& bottles) {
  std::vector<std::string> parts;
  parts.reserve(bottles.size());
  for (const Bottle& b : bottles) {
    std::string s;
    for (int c : b.Units()) s.push_back(static_cast<char>('A' + c));
    parts.push_back(std::move(s));
  }
  std::sort(parts.begin(), parts.end());
  std::string key;
  // An empty bottle still adds its '|', so bottles {0,1}, {} and {} give "||AB|".
  for (const std::string& p : parts) key += p + '|';
  return key;
}

class Search {
 public:
  explicit Search(long limit) : limit_(limit) {}

  bool Run(std::vector<Bottle>& board) {
    if (CheckWin(board)) return true;
    // The board is marked before its pours are tried, so a loop back to one still on the path is
    // cut too.
    if (!seen_.insert(Key(board)).second) return false;
    // With a limit of 2, the third distinct unsolved board stops the search and Seen() reports 3.
    if (static_cast<long>(seen_.size()) > limit_) {
      gaveUp_ = true;
      return false;
    }
    const int n = static_cast<int>(board.size());
    // Pours onto matching tops first; onto an empty bottle last, and only the first empty one.
    for (int pass = 0; pass < 2; ++pass) {
      for (int s = 0; s < n; ++s) {
        const Bottle& from = board[s];
        if (from.Empty() || from.IsDone()) continue;
        bool triedEmpty = false;
        for (int t = 0; t < n; ++t) {
          if (t == s) continue;
          const Bottle& to = board[t];
          // Pass 0 skips empty targets, pass 1 skips filled ones.
          if ((pass == 0) == to.Empty()) continue;
          if (to.Empty()) {
            if (triedEmpty || from.SingleColour()) continue;  // moving a whole one-colour bottle gains nothing
            triedEmpty = true;
          }
          const PourDecision d = DecidePour(from, to);
          if (!d.pour) continue;
          const std::vector<Bottle> before = board;
          MoveUnits(board[s], board[t], d.amount);
          path_.push_back({s, t, d.amount});
          if (Run(board)) return true;
          // Nothing is undone here, so path_ is a solution only when Run returns true.
          if (gaveUp_) return false;
          path_.pop_back();
          board = before;
        }
      }
    }
    return false;
  }

  std::vector<HistoryMove> path_;
  bool gaveUp_ = false;
  long Seen() const { return static_cast<long>(seen_.size()); }

 private:
  long limit_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

SolveResult Solve(const std::vector<Bottle>& start, long maxBoards) {
  Search search(maxBoards);
  std::vector<Bottle> board = start;
  SolveResult result;
  if (search.Run(board)) result.moves = search.path_;
  result.boardsSeen = search.Seen();
  result.gaveUp = search.gaveUp_;
  return result;
}

bool Replays(std::vector<Bottle> board, const std::vector<HistoryMove>& moves) {
  const int n = static_cast<int>(board.size());
  for (const HistoryMove& m : moves) {
    if (m.FromBottleID < 0 || m.FromBottleID >= n || m.ToBottleID < 0 || m.ToBottleID >= n ||
        m.FromBottleID == m.ToBottleID)
      return false;
    const PourDecision d = DecidePour(board[m.FromBottleID], board[m.ToBottleID]);
    // Pouring fewer units than the rule gives fails as well.
    if (!d.pour || d.amount != m.Count) return false;
    MoveUnits(board[m.FromBottleID], board[m.ToBottleID], m.Count);
  }
  return CheckWin(board);
}

}  // namespace twelve::watersort
