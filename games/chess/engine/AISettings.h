// The search settings of one low computer level, and the three levels the chess game offers.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/SearchDiagnostics.h"

namespace twelve::chess {

class AISettings {
 public:
  int depth = 0;
  bool useIterativeDeepening = false;
  bool useTranspositionTable = false;
  bool useThreading = false;
  bool useFixedDepthSearch = false;
  int searchTimeMillis = 1000;
  bool endlessSearchMode = false;
  bool clearTTEachMove = false;
  bool useBook = false;
  // The book text (see BookCreator); shared between the levels that use the same book.
  std::shared_ptr<const std::string> book;
  int maxBookPly = 10;
  MoveGenerator::PromotionMode promotionsToSearch = MoveGenerator::PromotionMode::All;
  // The last search report, for display; written on the main thread.
  SearchDiagnostics diagnostics;

  // The requestAbortSearch event: engine players subscribe their time-out handler.
  int SubscribeRequestAbortSearch(std::function<void()> handler);
  void UnsubscribeRequestAbortSearch(int id);
  void RequestAbortSearch();

  // The three levels played by this engine (0, 1, 2), weakest first:
  //   level 0: one ply, no iterative deepening, no table, promotions to a queen only, book to ply 4.
  //            It sees only its own move and the captures that follow, so it hangs pieces to quiet threats.
  //   level 1: two plies, no iterative deepening, table on, book to ply 6. It sees the reply, so it
  //            stops leaving pieces en prise, but misses two-move tactics.
  //   level 2: iterative deepening without a depth limit on a worker thread, stopped after 1000 ms
  //            (usually depth 4 or 5), table on, book to ply 10.
  // The first two search inside the frame step, so they must stop on their own (fixed depth).
  static AISettings ForLevel(int level, std::shared_ptr<const std::string> bookText);
  static constexpr int numLevels = 3;

 private:
  std::mutex eventMutex_;
  std::vector<std::pair<int, std::function<void()>>> requestAbortSearch_;
  int nextHandlerId_ = 1;

 public:
  AISettings() = default;
  AISettings(const AISettings& o) { *this = o; }
  AISettings& operator=(const AISettings& o);
};

}  // namespace twelve::chess
