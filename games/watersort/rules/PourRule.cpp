/*
 * Holds the pouring rules: DecidePour says whether and how much, MoveUnits carries it out, and the
 * two checks look for a remaining move or a finished board.
 */
#include "games/watersort/rules/PourRule.h"

#include <algorithm>

namespace twelve::watersort {

PourDecision DecidePour(const Bottle& source, const Bottle& target) {
  if (source.Empty() || target.Full() || (!target.Empty() && target.Top() != source.Top())) return {false, 0};
  // A run of 3 over 2 free places pours 2, and the third stays behind.
  return {true, std::min(source.TopRun(), target.FreeSpace())};
}

int MoveUnits(Bottle& from, Bottle& to, int count) {
  int moved = 0;
  // Colours are not compared here, so a reversed move can put water back on another colour.
  for (; moved < count && !from.Empty() && !to.Full(); ++moved) to.Push(from.Pop());
  return moved;
}

HistoryMove ReversePour(const HistoryMove& move) { return {move.ToBottleID, move.FromBottleID, move.Count}; }

bool CheckValidMove(const std::vector<Bottle>& bottles) {
  // Tops of full bottles can only give; tops of the others can give or take.
  std::vector<int> full, partial;
  for (const Bottle& b : bottles) {
    if (b.Empty()) return true;
    (b.Full() ? full : partial).push_back(b.Top());
  }
  // Two full bottles cannot pour into each other, so every pair tested includes a partial one.
  for (size_t i = 0; i < partial.size(); ++i) {
    for (size_t j = i + 1; j < partial.size(); ++j)
      if (partial[i] == partial[j]) return true;
    if (std::find(full.begin(), full.end(), partial[i]) != full.end()) return true;
  }
  return false;
}

bool CheckWin(const std::vector<Bottle>& bottles) {
  return std::all_of(bottles.begin(), bottles.end(), [](const Bottle& b) { return b.IsDone(); });
}

}  // namespace twelve::watersort
