// The match object: two seats on one device, whose turn it is, the last winner and each seat's pool data.
#pragma once

#include <memory>
#include <vector>

#include "games/pool/rules/CGameClient.h"
#include "games/pool/rules/CPoolClient.h"

namespace twelve::pool {

class CPoolGame {
 public:
  static constexpr int CHAIR_EMPTY = 0;
  static constexpr int CHAIR_LOCK = -1;
  static constexpr int CHAIR_ACTIVE = 1;

  int AppId = 0;
  int GameId = 0;
  int GameMode = 0;
  double GoldBet = 0;
  int MaxClient = 0;
  int GameClientCount = 0;
  int GameStage = 0;
  int TimeStage = 0;
  int ChickenBet = 0;
  int NumChicken = 0;
  std::vector<int> ChairStage;
  // Records live behind stable pointers, so Me, Owner, Turn and LastWinner may refer to them.
  std::vector<std::unique_ptr<CGameClient>> GameClientList;
  std::vector<CPoolClient> PoolClientList;
  CGameClient* Me = nullptr;
  CGameClient* Owner = nullptr;
  CGameClient* LastWinner = nullptr;
  CGameClient* Turn = nullptr;

  // Two seats for the pool app ids (7, 9, 25, 26); any other id keeps MaxClient.
  void Create(int appId, int gameMode, double goldBet);
  // Marks the seat in use; -1 for a seat out of range.
  int AddGameClient(int chair);
  // The next seat in use after the given one, cycling; null when none.
  CGameClient* GetNextClient(const CGameClient* client) const;
  // One fresh pool client per seat; the last winner (or Me) breaks.
  void StartGame();
  // Index of the pool client bound to this record, or -1.
  int GetPoolClient(const CGameClient* client) const;
  CPoolClient* PoolClientOf(const CGameClient* client);
};

}  // namespace twelve::pool
