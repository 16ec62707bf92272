// Negamax alpha-beta with iterative deepening, a transposition table, mate-distance pruning, repetition
// detection and a captures-only quiescence search.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Evaluation.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/MoveListStack.h"
#include "games/chess/engine/MoveOrdering.h"
#include "games/chess/engine/TranspositionTable.h"

namespace twelve::chess {

class Search {
 public:
  static constexpr int transpositionTableSize = 64000;
  static constexpr int immediateMateScore = 100000;
  static constexpr int positiveInfinity = 9999999;
  static constexpr int negativeInfinity = -positiveInfinity;
  // The table keeps depths in 8 bits; an unlimited deepening stops here at the latest.
  static constexpr int maxIterativeDepth = 255;

  std::function<void(Move)> onSearchComplete;

  // Searches `board` with `settings`; both must outlive the search.
  Search(Board& board, const AISettings& settings);

  // One whole search; raises onSearchComplete with the best move.
  void StartSearch();
  // Clears the stop request ahead of a StartSearch that another thread will run, so that an EndSearch made
  // in between is not lost when that thread starts.
  void ArmSearch() {
    abortSearch.store(false, std::memory_order_release);
    armed_.store(true, std::memory_order_release);
  }
  // Asks a running search to stop; safe from any thread.
  void EndSearch() { abortSearch.store(true, std::memory_order_release); }
  std::pair<Move, int> GetSearchResult() const { return {bestMove, bestEval}; }

  static bool IsMateScore(int score);
  static int NumPlyToMateFromScore(int score);

  const SearchDiagnostics& Diagnostics() const { return searchDiagnostics; }
  int NumNodes() const { return numNodes; }
  int NumQNodes() const { return numQNodes; }
  int NumCutoffs() const { return numCutoffs; }
  int NumTranspositions() const { return numTranspositions; }
  TranspositionTable& Table() { return tt; }

 private:
  int SearchMoves(int depth, int plyFromRoot, int alpha, int beta);
  int QuiescenceSearch(int alpha, int beta, int ply);
  // Prefetches the table entry of the position after `move`, from the key an ordinary move would give
  // (castling and promotions may miss, which only costs the prefetch).
  void PrefetchEntryAfter(Move move) const;
  void LogDebugInfo();
  void InitDebugInfo();

  TranspositionTable tt;
  MoveGenerator moveGenerator;
  // One list per ply from the root, quiescence plies included.
  MoveListStack lists_;
  Move bestMoveThisIteration;
  int bestEvalThisIteration = 0;
  Move bestMove;
  int bestEval = 0;
  int currentIterativeSearchDepth = 0;
  std::atomic<bool> abortSearch{false};
  std::atomic<bool> armed_{false};
  MoveOrdering moveOrdering;
  const AISettings& settings;
  Board& board;
  Evaluation evaluation;
  SearchDiagnostics searchDiagnostics;
  int numNodes = 0;
  int numQNodes = 0;
  int numCutoffs = 0;
  int numTranspositions = 0;
  std::chrono::steady_clock::time_point searchStart;
};

}  // namespace twelve::chess
