// A seat's pool data: its group, its remaining group balls, its cue and shot records.
#pragma once

#include <vector>

#include "games/pool/rules/CBallInfo.h"
#include "games/pool/rules/CCueInfo.h"
#include "games/pool/rules/CGameClient.h"
#include "games/pool/rules/CShootInfo.h"
#include "games/pool/rules/EPoolMode.h"

namespace twelve::pool {

struct CPoolClient {
  CCueInfo CueInfo;
  CGameClient* GameClient = nullptr;  // owned by the match object
  std::vector<CBallInfo> BallList;    // the group balls still on the table, ascending; {8} once cleared
  int TargetId = kTargetOpen;
  CShootInfo ShootInfo;

  void ResetData() {
    BallList.clear();
    TargetId = kTargetOpen;
  }
};

}  // namespace twelve::pool
