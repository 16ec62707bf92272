// Lookup and store with the mate-distance correction.
#include "games/chess/engine/TranspositionTable.h"

#include <cstdlib>

namespace twelve::chess {

namespace {
// Keeps one search result per slot, found through the key of the position now on the board, so a
// caller must store and look up while its own position is set up. A lookup succeeds only if the
// key matches, the stored depth suffices and the bound settles the caller's window. Mate scores
// are shifted by the ply on the way in and out.
bool IsMate(int score) { return std::abs(score) > 100000 - 1000; }
}  // namespace

// The reciprocal is the largest 64-bit value divided by the count, rounded down; a count of 0
// skips that division.
TranspositionTable::TranspositionTable(const Board& board, int count)
    : entries(static_cast<size_t>(count)),
      size(static_cast<uint64_t>(count)),
      board_(&board),
      divisor_(size),
      reciprocal_(divisor_ != 0 ? ~0ULL / divisor_ : 0) {}

void TranspositionTable::Clear() {
  for (auto& e : entries) e = Entry();
}

int TranspositionTable::LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const {
  if (!enabled) return lookupFailed;
  const Entry& entry = entries[Index()];
  // Different positions share a slot, so the full key is compared.
  if (entry.key == board_->ZobristKey && entry.depth >= depth) {
    int correctedScore = CorrectRetrievedMateScore(entry.value, plyFromRoot);
    if (entry.nodeType == Exact) return correctedScore;
    // A ceiling helps only when it lies at or below alpha, a floor only at or above beta.
    if (entry.nodeType == UpperBound && correctedScore <= alpha) return correctedScore;
    if (entry.nodeType == LowerBound && correctedScore >= beta) return correctedScore;
  }
  return lookupFailed;
}

void TranspositionTable::StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move) {
  if (!enabled) return;
  entries[Index()] = Entry(board_->ZobristKey, CorrectMateScoreForStorage(eval, numPlySearched),
                           static_cast<uint8_t>(depth), static_cast<uint8_t>(evalType), move);
}

int TranspositionTable::CorrectMateScoreForStorage(int score, int numPlySearched) {
  // A mate at ply 7 scores 99993; stored from ply 4 it becomes 99997, three plies away, and read
  // again at ply 2 it gives 99995.
  if (IsMate(score)) {
    int sign = score > 0 ? 1 : -1;
    return (score * sign + numPlySearched) * sign;
  }
  return score;
}

int TranspositionTable::CorrectRetrievedMateScore(int score, int numPlySearched) {
  if (IsMate(score)) {
    int sign = score > 0 ? 1 : -1;
    return (score * sign - numPlySearched) * sign;
  }
  return score;
}

}  // namespace twelve::chess
