// A chess engine fake for tests: it refuses what the real engine refuses, records each search and answers
// from a queue of moves (or a function), so a test decides what the computer plays.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/sdk/ChessEngineService.h"
#include "platform/sdk/UciCommandText.h"

namespace twelve {

class FakeChessEngine : public ChessEngineService {
 public:
  bool available = true;
  // When set, answers every search; otherwise the queued moves are answered in order, then nothing.
  std::function<std::optional<ChessSearchResult>(const ChessSearch&)> answer;

  void QueueMoves(const std::vector<std::string>& moves) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& m : moves) queued_.push_back(m);
  }
  std::vector<ChessSearch> Searches() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searches_;
  }

  bool Available() override { return available; }
  std::optional<ChessSearchResult> Search(const ChessSearch& search) override {
    if (!available || !UciCommandText::Position(search.fen, search.moves)) return std::nullopt;
    std::function<std::optional<ChessSearchResult>(const ChessSearch&)> reply;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      searches_.push_back(search);
      reply = answer;
      if (!reply) {
        if (queued_.empty()) return std::nullopt;
        ChessSearchResult result{queued_.front(), std::nullopt};
        queued_.pop_front();
        return result;
      }
    }
    return reply(search);
  }
  std::optional<uint64_t> Perft(const std::string&, int, int) override { return std::nullopt; }

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> queued_;
  std::vector<ChessSearch> searches_;
};

}  // namespace twelve
