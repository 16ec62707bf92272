// CPoolGame: seats, turn order and the per-game pool clients.
#include "games/pool/rules/CPoolGame.h"

namespace twelve::pool {

void CPoolGame::Create(int appId, int gameMode, double goldBet) {
  AppId = appId;
  // Other ids keep the previous MaxClient, which starts at 0, so a first call with one of them
  // creates no seats.
  if (appId == 7 || appId == 9 || appId == 25 || appId == 26) MaxClient = 2;
  GameId = -1;
  GameMode = gameMode;
  GoldBet = goldBet;
  ChickenBet = NumChicken = 0;
  // Every reference into the old records goes with them, the last winner included.
  Turn = Me = Owner = LastWinner = nullptr;
  // Pool clients hold raw pointers into GameClientList, so they are dropped before the records
  // they point to are destroyed.
  PoolClientList.clear();
  GameClientList.clear();
  ChairStage.clear();
  GameClientCount = GameStage = TimeStage = 0;
  for (int i = 0; i < MaxClient; ++i) {
    GameClientList.push_back(std::make_unique<CGameClient>());
    ChairStage.push_back(CHAIR_EMPTY);
  }
}

int CPoolGame::AddGameClient(int chair) {
  if (chair < 0 || chair >= MaxClient || chair >= static_cast<int>(GameClientList.size())) return -1;
  CGameClient& c = *GameClientList[chair];
  // Adding a seat already in use leaves the count unchanged.
  if (!c.InUse) ++GameClientCount;
  c.InUse = true;
  c.Chair = chair;
  ChairStage[chair] = CHAIR_ACTIVE;
  return chair;
}

CGameClient* CPoolGame::GetNextClient(const CGameClient* client) const {
  int n = static_cast<int>(GameClientList.size());
  if (!client || MaxClient <= 1 || n == 0) return nullptr;
  int chair = client->Chair;
  // Steps stop short of a full circle, so the given client is never returned: with two seats,
  // chair 1 tries only (1 + 1) % 2 = 0.
  for (int step = 1; step < MaxClient; ++step) {
    // The second modulo keeps the index non-negative for a negative chair: -2 at step 1 gives -1,
    // then 1.
    int i = ((chair + step) % MaxClient + MaxClient) % MaxClient;
    if (i < n && GameClientList[i]->InUse) return GameClientList[i].get();
  }
  return nullptr;
}

void CPoolGame::StartGame() {
  PoolClientList.clear();
  for (int i = 0; i < MaxClient && i < static_cast<int>(GameClientList.size()); ++i) {
    CPoolClient pc;
    pc.GameClient = GameClientList[i].get();
    pc.ResetData();
    PoolClientList.push_back(pc);
  }
  // Turn stays null if neither is set; Create clears both, so Me must be assigned before this
  // call.
  Turn = LastWinner ? LastWinner : Me;
}

int CPoolGame::GetPoolClient(const CGameClient* client) const {
  for (int i = 0; i < MaxClient && i < static_cast<int>(PoolClientList.size()); ++i)
    if (client && PoolClientList[i].GameClient == client) return i;
  return -1;
}

CPoolClient* CPoolGame::PoolClientOf(const CGameClient* client) {
  int i = GetPoolClient(client);
  // The pointer goes into a vector that StartGame and Create clear, so don't keep it across
  // either.
  return i < 0 ? nullptr : &PoolClientList[i];
}

}  // namespace twelve::pool
