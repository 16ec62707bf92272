// A chess clock's time keeping and its text, without the drawing.
#pragma once

#include <string>

namespace twelve::chess {

class ClockState {
 public:
  bool isTurnToMove = false;
  int startSeconds = 0;
  float secondsRemaining = 0;
  int lowTimeThreshold = 10;
  float inactiveAlpha = 0.75f;
  float decimalFontSizeMultiplier = 0.75f;

  void Start() { secondsRemaining = static_cast<float>(startSeconds); }
  // Loses the frame time while it is this clock's turn; stops at 0.
  void Update(float deltaTime);
  // "mm:ss", and while low on time also "<size=N>.t</size>" with the tenths in a smaller font.
  std::string Text(float fontSize) const;
  // The low-time colour applies while the whole seconds are at or below the threshold.
  bool IsLowTime() const;
  float Alpha() const { return isTurnToMove ? 1.0f : inactiveAlpha; }
};

}  // namespace twelve::chess
