// Creating the match player on the folder and stepping it each frame.
#include "games/chess/devtools/VersusPlayer.h"

#include <chrono>

#include "games/chess/devtools/LogLabel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace twelve::chess::devtools {

void VersusPlayer::Start() {
  if (!communication) communication = GetComponent<VersusCommunication>();
  if (!communication) communication = FindObjectOfType<VersusCommunication>();
  if (!communication || !communication->Files()) {
    Log::Warning("VersusPlayer: no match folder in the scene");
    return;
  }
  int playerId = id;
  if (playerId == 0) {
    auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    playerId = static_cast<int>(ticks.count() & 0x7fffffff);
  }
  player_ = std::make_unique<chess::VersusEngine>(playerName, aiSettings, *communication->Files(), playerId);
  Ref<VersusPlayer> self(this);
  player_->log = [self](const std::string& line) {
    if (self) self->AppendLog(line);
  };
}

VersusPlayer::~VersusPlayer() {
  // The folder keeps calling the player it was given: tell it this one is gone.
  if (player_ && communication && communication->Files()) communication->Files()->onManagerUpdated = nullptr;
}

void VersusPlayer::Update() {
  // The match player writes through the folder component's files: never past that component's end.
  if (player_ && !communication) player_.reset();
  if (!player_) return;
  player_->Update();
  const Board& board = player_->GetBoard();
  if (boardUI && board.plyCount != shownPly_) {
    shownPly_ = board.plyCount;
    boardUI->UpdatePosition(board);
    boardUI->ResetSquareColours(false);
  }
}

void VersusPlayer::AppendLog(const std::string& line) {
  Log::Info(line);
  if (logUI) AppendLogLine(*logUI, line, logUILines);
}

}  // namespace twelve::chess::devtools
