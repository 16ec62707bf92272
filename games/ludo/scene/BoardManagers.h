// The match object's views of the board: each colour's path found from the board's tags and names, each
// colour's four home points, and the tokens of the seated colours.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "games/ludo/rules/LudoTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/UIEvent.h"

namespace twelve::ludo {

class Token;

class WaypointManager : public Component {
 public:
  Ref<GameObject> waypoints;  // the board's waypoint root
  std::array<std::vector<Ref<GameObject>>, kColours> paths;  // BlueWaypoints, RedWaypoints, ...

  int ExecutionOrder() const override { return -20; }
  void Start() override;
  const std::vector<Ref<GameObject>>& PathOf(TokenType t) const { return paths[static_cast<int>(t)]; }
};

class HomeBaseManager : public Component {
 public:
  Ref<GameObject> homebases;
  std::array<std::array<Ref<GameObject>, kTokensPerColour>, kColours> homes;  // BlueHomeBase, ...

  int ExecutionOrder() const override { return -20; }
  void Start() override;
};

class TokenManager : public Component {
 public:
  UIEvent<> onTokenAnimationsDone;
  std::array<Prefab, kColours> prefabs;  // playerBluePrefab, playerRedPrefab, ...
  Ref<WaypointManager> waypointManager;
  Ref<HomeBaseManager> homeBaseManager;
  // The seated colours in seat order, each with its four tokens in home-point order.
  std::vector<std::pair<TokenType, std::vector<Ref<Token>>>> tokens;
  std::vector<Ref<Token>> tokenComps;

  void Init(WaypointManager* wm, HomeBaseManager* hb, const std::vector<TokenType>& selected,
            const std::vector<TokenPlayer>& playerTypes);
  std::vector<Token*> GetTokensOfType(TokenType type) const;
  std::vector<Token*> GetLockedTokens(TokenType type) const;
  std::vector<Token*> GetUnlockedTokens(TokenType type) const;
  std::vector<Token*> GetMovableTokens(TokenType type, int diceNum) const;
  void SetSelectionModeEnable(TokenType type, bool enable);
  bool AnyAnimatingToken() const;
  void DestroyToken();

 private:
  void TokenStateChanged(TokenState last, TokenState now);
  void TokenSelected(Token* token);
};

}  // namespace twelve::ludo
