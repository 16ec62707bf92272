/*
 * Keeps one seat list across scene changes: the first object to wake claims the instance, a later
 * duplicate destroys itself, and Start fills in four computer seats until HomeLudo::OnPlay writes
 * the chosen ones.
 */
#include "games/ludo/scene/GameMaster.h"

#include "platform/core/GameObject.h"

namespace twelve::ludo {

Ref<GameMaster> GameMaster::instance;

void GameMaster::Awake() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  if (!gameObject()->parent()) DontDestroyOnLoad(gameObject());
}

void GameMaster::Start() {
  SelectedTokens = {TokenType::Blue, TokenType::Red, TokenType::Green, TokenType::Yellow};
  SelectedTokenPlayers.assign(4, TokenPlayer::Computer);
}

void GameMaster::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

}  // namespace twelve::ludo
