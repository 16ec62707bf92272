// A chess clock on screen: minutes and seconds, tenths in a smaller figure when time is low, the low-time
// colour, and faded while it is the other side's turn.
#pragma once

#include "games/chess/engine/ClockState.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace twelve::chess::devtools {

class Clock : public Component {
 public:
  Ref<Text> timerUI;
  // The tenths, drawn after the minutes and seconds at the timer's size x decimalFontSizeMultiplier (the
  // text layer has no size tag, so they take their own label).
  Ref<Text> decimalUI;
  bool isTurnToMove = false;
  int startSeconds = 180;
  int lowTimeThreshold = 10;
  float inactiveAlpha = 0.75f;
  float decimalFontSizeMultiplier = 0.75f;
  Color lowTimeCol{0.94f, 0.27f, 0.27f, 1};

  void Start() override;
  void Update() override;

  float secondsRemaining() const { return clock_.secondsRemaining; }
  void SetSecondsRemaining(float seconds) { clock_.secondsRemaining = seconds; }
  // The whole clock text, tenths part included ("00:09<size=N>.9</size>").
  std::string TimerText() const;
  // Writes the time into the labels (each frame, and at once after a change).
  void Refresh();

 private:
  void CopySettings();
  chess::ClockState clock_;
};

}  // namespace twelve::chess::devtools
