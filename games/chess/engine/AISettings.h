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
  // Expires when this object is destroyed, so a subscriber that outlives it (a player whose scene is
  // torn down in another order) knows not to unsubscribe.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

  // The three levels played by this engine (0, 1, 2), weakest first:
  //   level 0: one ply, no iterative deepening, no table, promotions to a queen only, book to ply 4.
  //            It sees its own move and the captures that follow, but no quiet reply: it walks into forks.
  //   level 1: two plies, no iterative deepening, table on, book to ply 6. It finds its own forks and
  //            simple two-move tactics, but not deeper ones.
  //   level 2: iterative deepening without a depth limit, stopped after 1000 ms (usually depth 4 to 6),
  //            table on, book to ply 10.
  // All three search on a worker thread: the captures-only search has no depth limit and, with pawns and
  // minor pieces of equal value, can take a second in a position full of exchanges, which must not hold up
  // a frame. Levels 0 and 1 are fixed-depth and usually end on their own; a 1.5 s limit stops them in
  // such positions with the best root move searched so far.
  static AISettings ForLevel(int level, std::shared_ptr<const std::string> bookText);
  static constexpr int numLevels = 3;

 private:
  std::mutex eventMutex_;
  std::vector<std::pair<int, std::function<void()>>> requestAbortSearch_;
  int nextHandlerId_ = 1;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);  // each object's own, never copied

 public:
  AISettings() = default;
  AISettings(const AISettings& o) { *this = o; }
  AISettings& operator=(const AISettings& o);
};

}  // namespace twelve::chess
