// The colours, who plays a seat and the token's states; every per-colour table is indexed by the colour.
#pragma once

#include <array>
#include <string>

namespace twelve::ludo {

enum class TokenType { Blue = 0, Red = 1, Green = 2, Yellow = 3 };
enum class TokenPlayer { Human = 0, Computer = 1 };
enum class TokenState { Locked = 0, Unlocking = 1, Idle = 2, MovingForward = 3, ReturningHome = 4 };

inline constexpr int kColours = 4;
inline constexpr int kTokensPerColour = 4;

// "Blue", "Red", "Green", "Yellow".
const std::string& ColourName(TokenType t);

// Whether a token may go from one state to the other; every other request is ignored.
bool AllowedTransition(TokenState from, TokenState to);

}  // namespace twelve::ludo
