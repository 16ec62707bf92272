// Always-replace table of searched positions indexed by key modulo size; mate scores kept relative to the node.
#pragma once

#include <cstdint>
#include <vector>

#include "games/chess/engine/Board.h"

namespace twelve::chess {

class TranspositionTable {
 public:
  static constexpr int lookupFailed = INT32_MIN;
  static constexpr int Exact = 0;
  static constexpr int LowerBound = 1;
  static constexpr int UpperBound = 2;

  struct Entry {
    uint64_t key = 0;
    int value = 0;
    Move move;
    uint8_t depth = 0;
    uint8_t nodeType = 0;
    Entry() = default;
    Entry(uint64_t k, int v, uint8_t d, uint8_t type, Move m) : key(k), value(v), move(m), depth(d), nodeType(type) {}
  };

  std::vector<Entry> entries;
  uint64_t size;
  bool enabled = true;

  TranspositionTable(const Board& board, int size);

  void Clear();
  // The key modulo the entry count, by a multiply with the divisor's reciprocal instead of a division:
  // the estimated quotient is at most two short, which the subtractions put right.
  uint64_t Index() const { return IndexOf(board_->ZobristKey); }
  uint64_t IndexOf(uint64_t key) const {
    uint64_t quotient = static_cast<uint64_t>((static_cast<unsigned __int128>(key) * reciprocal_) >> 64);
    uint64_t index = key - quotient * divisor_;
    while (index >= divisor_) index -= divisor_;
    return index;
  }
  // Starts loading the entry for `key` into the cache ahead of its lookup; only a hint.
  void Prefetch(uint64_t key) const {
    if (!entries.empty()) __builtin_prefetch(&entries[IndexOf(key)]);
  }
  // The move of the entry at this position's index, whatever key it holds.
  Move GetStoredMove() const { return entries[Index()].move; }
  int LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const;
  void StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move);

  // A mate score is stored as the distance from the stored position, not from the root.
  static int CorrectMateScoreForStorage(int score, int numPlySearched);
  static int CorrectRetrievedMateScore(int score, int numPlySearched);

 private:
  const Board* board_;
  uint64_t divisor_;
  uint64_t reciprocal_;
};

}  // namespace twelve::chess
