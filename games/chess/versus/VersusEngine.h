// One engine in a file-based match: it answers the manager's turns with a searched move after thinking
// for at least a second, and writes each move to its player file.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Search.h"
#include "games/chess/versus/VersusFolder.h"

namespace twelve::chess {

class VersusEngine {
 public:
  using Clock = std::chrono::steady_clock;

  // Characters other than letters, digits, "-" and "_" in the name become "_": it names a file.
  VersusEngine(std::string playerName, const AISettings& aiSettings, VersusFolder& communication, int id);

  std::function<void(const std::string&)> log;

  // The frame step: writes the player file on the first call, submits a finished move after its think time.
  void Update(Clock::time_point now = Clock::now());
  void OnManagerUpdated(const VersusInfo& info, Clock::time_point now = Clock::now());

  const PlayerInfo& Info() const { return playerInfo_; }
  const Board& GetBoard() const { return board_; }
  bool Thinking() const { return thinking_; }

 private:
  void Log(const std::string& line) const;

  std::string playerName_;
  AISettings aiSettings_;
  VersusFolder& communication_;
  PlayerInfo playerInfo_;
  bool started_ = false;
  bool playingAsWhite_ = false;
  bool thinking_ = false;
  bool hasMove_ = false;
  Move moveToMake_;
  Clock::time_point endThinkTime_;
  int gameNumber_ = -1;
  int myNextMovePlyCount_ = 0;
  Board board_;
  std::unique_ptr<Search> search_;
};

}  // namespace twelve::chess
