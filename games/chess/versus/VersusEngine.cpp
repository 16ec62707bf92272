// The match player's reaction to manager updates and its move submission.
#include "games/chess/versus/VersusEngine.h"

#include <ctime>
#include <iostream>

#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"

namespace twelve::chess {

namespace {
// Works byte by byte: "Bot v1.2" becomes "Bot_v1_2", and a two-byte UTF-8 letter becomes two
// underscores. An empty name becomes "Player".
std::string SafeName(std::string name) {
  for (char& c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) c = '_';
  }
  return name.empty() ? "Player" : name;
}
}  // namespace

VersusEngine::VersusEngine(std::string playerName, const AISettings& aiSettings, VersusFolder& communication, int id)
    : playerName_(SafeName(std::move(playerName))), aiSettings_(aiSettings), communication_(communication) {
  playerInfo_.playerName = playerName_;
  playerInfo_.id = id;
  board_.LoadStartPosition();
  search_ = std::make_unique<Search>(board_, aiSettings_);
  search_->onSearchComplete = [this](Move m) {
    moveToMake_ = m;
    hasMove_ = true;
  };
  // Takes the folder's single manager handler, so a second engine on the same VersusFolder would
  // replace this one. The handler holds this, so the engine must stay alive and in place while the
  // folder can raise events.
  communication_.onManagerUpdated = [this](const VersusInfo& info) { OnManagerUpdated(info); };
}

void VersusEngine::Log(const std::string& line) const {
  if (log) {
    log(line);
  } else {
    std::cout << line << "\n";
  }
}

void VersusEngine::OnManagerUpdated(const VersusInfo& info, Clock::time_point now) {
  std::time_t t = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&t));
  Log(std::string(stamp) + " Manager updated");
  playingAsWhite_ = info.whiteID == playerInfo_.id;
  if (!info.gameInProgress) return;
  // gameNumber_ starts at -1, so a first game numbered 0 also counts as new. Own turns then fall
  // on plies 0, 2, 4 for White and 1, 3, 5 for Black.
  if (info.gameNumber != gameNumber_) {
    gameNumber_ = info.gameNumber;
    myNextMovePlyCount_ = playingAsWhite_ ? 0 : 1;
    board_.LoadStartPosition();
    thinking_ = false;
    hasMove_ = false;
    Log("Game " + std::to_string(gameNumber_) + " started. Playing as " + (playingAsWhite_ ? "White" : "Black"));
  }
  // A record repeated while thinking is stopped by thinking_, one repeated after submission by the
  // advanced ply count; otherwise the opponent's move would be made twice.
  if (info.numPly == myNextMovePlyCount_ && !thinking_) {
    if (info.lastMove != 0) {
      // The opponent's move comes from outside: make it only when it is legal here.
      Move last(info.lastMove);
      MoveGenerator gen;
      bool legal = false;
      for (const Move& m : gen.GenerateMoves(board_)) legal = legal || m == last;
      if (!legal) {
        Log("Ignored an illegal move from the manager file (move = " + std::to_string(info.lastMove) + ")");
        // The ply count is unchanged and thinking_ still false, so a later record for the same ply
        // can be accepted.
        return;
      }
      board_.MakeMove(last);
    }
    Log("Started thinking... ply = " + std::to_string(myNextMovePlyCount_));
    thinking_ = true;
    // Must precede StartSearch: a result delivered during that call would otherwise be wiped.
    hasMove_ = false;
    endThinkTime_ = now + std::chrono::seconds(1);
    search_->StartSearch();
  }
}

void VersusEngine::Update(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    communication_.WritePlayerInfo(playerInfo_);
  }
  // The second is a minimum: a search still running then delays the submission until its callback
  // sets hasMove_.
  if (thinking_ && now >= endThinkTime_ && hasMove_) {
    thinking_ = false;
    hasMove_ = false;
    if (moveToMake_.IsInvalid()) {
      Log("No move to submit: the game is over here");
      return;
    }
    board_.MakeMove(moveToMake_);
    playerInfo_.lastMove = moveToMake_.Value();
    // The first write pairs the new move with the previous ply, the second with its own, so a
    // record showing the new ply already holds the new move.
    communication_.WritePlayerInfo(playerInfo_);
    playerInfo_.lastMovePly = myNextMovePlyCount_;
    communication_.WritePlayerInfo(playerInfo_);
    myNextMovePlyCount_ += 2;
    Log("Submitted Move (move = " + std::to_string(moveToMake_.Value()) + ")");
  }
}

}  // namespace twelve::chess
