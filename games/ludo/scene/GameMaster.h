// The seats of the next ludo match, kept across scene changes: colours in seat order and who plays each.
#pragma once

#include <vector>

#include "games/ludo/rules/LudoTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::ludo {

class GameMaster : public Component {
 public:
  static Ref<GameMaster> instance;
  std::vector<TokenType> SelectedTokens;
  std::vector<TokenPlayer> SelectedTokenPlayers;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace twelve::ludo
