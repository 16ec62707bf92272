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
  uint64_t Index() const { return board_->ZobristKey % size; }
  // The move of the entry at this position's index, whatever key it holds.
  Move GetStoredMove() const { return entries[Index()].move; }
  int LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const;
  void StoreEvaluation(int depth, int numPlySearched, int eval, int evalType, Move move);

  // A mate score is stored as the distance from the stored position, not from the root.
  static int CorrectMateScoreForStorage(int score, int numPlySearched);
  static int CorrectRetrievedMateScore(int score, int numPlySearched);

 private:
  const Board* board_;
};

}  // namespace twelve::chess
