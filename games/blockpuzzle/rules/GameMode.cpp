/*
 * Maps each mode to the text that ends its score keys, such as "bestscore_classic", so changing a
 * string here changes the key.
 */
#include "games/blockpuzzle/rules/GameMode.h"

namespace twelve::blockpuzzle {

std::string ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::classic: return "classic";
    case GameMode::plus: return "plus";
    case GameMode::bomb: return "bomb";
    case GameMode::hexa: return "hexa";
    case GameMode::timer: return "timer";
    case GameMode::PVE: return "PVE";
    case GameMode::PVP: return "PVP";
    case GameMode::PUZZLE: return "PUZZLE";
    case GameMode::CREATE_PUZZLE: return "CREATE_PUZZLE";
    case GameMode::WATCH: return "WATCH";
    case GameMode::NONE: return "NONE";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "classic";
}

}  // namespace twelve::blockpuzzle
