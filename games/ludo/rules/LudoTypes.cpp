/*
 * Answers two questions about the ludo enums: a colour's name, falling back to Blue outside the
 * range, and whether a state change is permitted.
 */
#include "games/ludo/rules/LudoTypes.h"

namespace twelve::ludo {

const std::string& ColourName(TokenType t) {
  static const std::array<std::string, kColours> kNames = {"Blue", "Red", "Green", "Yellow"};
  int i = static_cast<int>(t);
  return kNames[i >= 0 && i < kColours ? i : 0];
}

bool AllowedTransition(TokenState from, TokenState to) {
  using S = TokenState;
  // A token on the move must come back to Idle before it can be sent home.
  return (from == S::Locked && to == S::Unlocking) || (from == S::Unlocking && to == S::Idle) ||
         (from == S::Idle && to == S::MovingForward) || (from == S::Idle && to == S::ReturningHome) ||
         (from == S::MovingForward && to == S::Idle) || (from == S::ReturningHome && to == S::Locked);
}

}  // namespace twelve::ludo
