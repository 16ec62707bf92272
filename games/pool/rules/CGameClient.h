// A player record of the match; pool uses the seat, the names, the bot flag, the score and the ranking.
#pragma once

#include <string>
#include <vector>

#include "games/common/geometry/CCommon.h"

namespace twelve::pool {

struct CGameClient {
  bool InUse = false;
  int ClientId = 0;
  int AccountId = 0;
  int AvatarId = 0;
  int Level = 0;
  double Gold = 0;
  double GoldAdd = 0;
  std::string UserName;
  int Chair = 0;
  int Result = CCommon::CR_NONE;
  int Ranking = 0;  // 1 winner, 2 loser of the last game
  int Score = 0;    // games won in this match
  int Exp = 0;
  bool IsChickenBet = false;
  std::string RealName;  // the name shown
  bool IsBot = false;
  bool IsWantBanker = false;
  bool OpentCard = false;
  std::string Avatar;
  std::vector<int> BetList;
  int Sex = -1;
  int TitleId = 0;
  int ExpNext = 0;
  int ExpPrev = 0;
  std::string CountryCode;
  std::string Title;
  int Elo = 0;
};

}  // namespace twelve::pool
