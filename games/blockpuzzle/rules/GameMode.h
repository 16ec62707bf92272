// The game's modes (only classic is ever played) and the score keys their names form.
#pragma once

#include <string>

namespace twelve::blockpuzzle {

enum class GameMode { classic, plus, bomb, hexa, timer, PVE, PVP, PUZZLE, CREATE_PUZZLE, WATCH, NONE };
enum class UpcomingBlockFillMode { AddNewOnAllEmpty, AddNewOnAnyUse };

std::string ModeName(GameMode mode);
inline std::string BestScoreKey(GameMode mode) { return "bestscore_" + ModeName(mode); }
inline std::string LastScoreKey(GameMode mode) { return "lastscore_" + ModeName(mode); }

}  // namespace twelve::blockpuzzle
