// Process-wide pool state: the match object and the chosen mode outlive the pool scene.
#pragma once

#include <memory>

#include "games/pool/rules/CPoolGame.h"
#include "games/pool/rules/EPoolMode.h"

namespace twelve::pool {

struct CGlobal {
  // Created on the first pool start and reused by every later one.
  static inline std::unique_ptr<CPoolGame> GameLogic;
  static inline EPoolMode PoolMode = EPoolMode::Single2;
  static inline int ClientStage = 0;
};

}  // namespace twelve::pool
