// The abort event and the level table.
#include "games/chess/engine/AISettings.h"

namespace twelve::chess {

AISettings& AISettings::operator=(const AISettings& o) {
  if (this == &o) return *this;
  depth = o.depth;
  useIterativeDeepening = o.useIterativeDeepening;
  useTranspositionTable = o.useTranspositionTable;
  useThreading = o.useThreading;
  useFixedDepthSearch = o.useFixedDepthSearch;
  searchTimeMillis = o.searchTimeMillis;
  endlessSearchMode = o.endlessSearchMode;
  clearTTEachMove = o.clearTTEachMove;
  useBook = o.useBook;
  book = o.book;
  maxBookPly = o.maxBookPly;
  promotionsToSearch = o.promotionsToSearch;
  diagnostics = o.diagnostics;
  // Subscriptions belong to the original; a copy starts without any.
  return *this;
}

int AISettings::SubscribeRequestAbortSearch(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(eventMutex_);
  int id = nextHandlerId_++;
  requestAbortSearch_.emplace_back(id, std::move(handler));
  return id;
}

void AISettings::UnsubscribeRequestAbortSearch(int id) {
  std::lock_guard<std::mutex> lock(eventMutex_);
  std::erase_if(requestAbortSearch_, [id](const auto& h) { return h.first == id; });
}

void AISettings::RequestAbortSearch() {
  std::vector<std::function<void()>> handlers;
  {
    std::lock_guard<std::mutex> lock(eventMutex_);
    for (auto& h : requestAbortSearch_) handlers.push_back(h.second);
  }
  for (auto& h : handlers) h();
}

AISettings AISettings::ForLevel(int level, std::shared_ptr<const std::string> bookText) {
  AISettings s;
  s.book = std::move(bookText);
  s.useBook = true;
  s.useThreading = true;
  // Levels 0 and 1 search to a fixed depth, but the captures-only search below it has no bound and can
  // run for seconds in a position full of exchanges; their limit keeps every reply within 2 s.
  s.searchTimeMillis = 1500;
  if (level <= 0) {
    s.depth = 1;
    s.maxBookPly = 4;
    s.promotionsToSearch = MoveGenerator::PromotionMode::QueenOnly;
  } else if (level == 1) {
    s.depth = 2;
    s.useTranspositionTable = true;
    s.maxBookPly = 6;
  } else {
    s.useIterativeDeepening = true;
    s.useTranspositionTable = true;
    s.useThreading = true;
    s.searchTimeMillis = 1000;
    s.maxBookPly = 10;
  }
  return s;
}

}  // namespace twelve::chess
