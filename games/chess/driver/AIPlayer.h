// The engine side of a game: a book move after 250 ms, or a search in the frame step or on a worker task
// with a time-out. The move found waits here until the driver's next frame step hands it over.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Book.h"
#include "games/chess/driver/Player.h"
#include "games/chess/engine/Search.h"
#include "platform/core/Tasks.h"

namespace twelve::chess {

class AIPlayer : public Player {
 public:
  static constexpr int bookMoveDelayMillis = 250;

  // `board` is the driver's search board; `settings` the level's settings, which must outlive the player.
  AIPlayer(std::shared_ptr<const Board> board, AISettings& settings);
  ~AIPlayer() override;

  void NotifyTurnToMove() override;
  void Update() override;

  // True while a search is under way.
  bool Thinking() const;

 private:
  // What a search or delay task works on. Tasks hold it by shared pointer, so a player replaced by a new
  // game (or destroyed) never leaves a task with a dangling board, search or flag.
  struct SearchJob {
    Board board;  // a copy of the search board: the game may go on mirroring moves meanwhile
    AISettings settings;
    std::unique_ptr<Search> search;
    std::atomic<bool> searchRunning{false};
    std::atomic<bool> moveFound{false};
    std::atomic<uint16_t> move{0};
    // The tokens are cancelled, replaced and checked-then-acted-on under this lock, so a late book delay
    // or time-out can never reach a newer request.
    std::mutex mutex;
    CancellationToken request;  // cancelled when this request is superseded
    CancellationToken cancelSearchTimer;
  };

  std::shared_ptr<SearchJob> PrepareJob();
  void StartSearch();
  void StartThreadedSearch();
  void OnTimeOut();

  std::shared_ptr<const Board> board_;
  AISettings& settings_;
  std::weak_ptr<const void> settingsLifetime_;
  std::shared_ptr<const Book> book_;
  std::shared_ptr<SearchJob> job_;
  int abortHandlerId_ = 0;
};

}  // namespace twelve::chess
