// The title of a result popup: the colour of a win, and the table games' "<NAME> WIN".
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace twelve {

class Text;

inline constexpr Color kResultWinColour{1, 235 / 255.0f, 4 / 255.0f, 1};

// Writes "<NAME> WIN" (the winner's name in capitals) in the win colour.
void ShowWinnerTitle(Text* title, const std::string& winnerName);

}  // namespace twelve
