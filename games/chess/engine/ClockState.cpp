// Clock time and text.
#include "games/chess/engine/ClockState.h"

#include <algorithm>
#include <cstdio>

namespace twelve::chess {

// Counts the remaining seconds down while it is this clock's turn, and formats them as minutes and
// seconds with a tenths digit added when time is low.
void ClockState::Update(float deltaTime) {
  if (isTurnToMove) secondsRemaining = std::max(0.0f, secondsRemaining - deltaTime);
}

std::string ClockState::Text(float fontSize) const {
  int numMinutes = static_cast<int>(secondsRemaining / 60);
  int numSeconds = static_cast<int>(secondsRemaining - numMinutes * 60);
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d", numMinutes, numSeconds);
  std::string result = text;
  if (secondsRemaining <= static_cast<float>(lowTimeThreshold)) {
    // Taking off the whole seconds leaves the fraction, and the cast cuts it to one digit: 7.5
    // gives "00:07" followed by ".5".
    int dec = static_cast<int>((secondsRemaining - static_cast<float>(numMinutes * 60 + numSeconds)) * 10);
    float size = fontSize * decimalFontSizeMultiplier;
    std::snprintf(text, sizeof text, "<size=%g>.%d</size>", size, dec);
    result += text;
  }
  return result;
}

// The cast drops the fraction, so with a threshold of 10 this already holds at 10.9, while Text
// adds tenths from 10.0 down.
bool ClockState::IsLowTime() const { return static_cast<int>(secondsRemaining) <= lowTimeThreshold; }

}  // namespace twelve::chess
