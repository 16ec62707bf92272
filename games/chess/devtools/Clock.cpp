// The clock's frame step and its labels.
#include "games/chess/devtools/Clock.h"

#include "platform/core/Time.h"

namespace twelve::chess::devtools {

// Feeds a ClockState from the component's public fields and shows its text in two labels. Start
// and Update copy the fields in before they step the state, so a turn flag changed by another
// component counts from the next step, and then redraw. Refresh copies them again, so it can also
// be called alone after a change.
void Clock::CopySettings() {
  clock_.isTurnToMove = isTurnToMove;
  clock_.startSeconds = startSeconds;
  clock_.lowTimeThreshold = lowTimeThreshold;
  clock_.inactiveAlpha = inactiveAlpha;
  clock_.decimalFontSizeMultiplier = decimalFontSizeMultiplier;
}

void Clock::Start() {
  CopySettings();
  clock_.Start();
  Refresh();
}

void Clock::Update() {
  CopySettings();
  clock_.Update(Time::deltaTime());
  Refresh();
}

std::string Clock::TimerText() const { return clock_.Text(timerUI ? timerUI->fontSize : 26); }

void Clock::Refresh() {
  CopySettings();
  std::string text = TimerText();
  std::string decimals;
  // The tenths come as a size tag: split them off for their own, smaller label.
  if (size_t tag = text.find("<size="); tag != std::string::npos) {
    size_t open = text.find('>', tag), close = text.find("</size>", tag);
    // For "00:09<size=N>.9</size>" this takes ".9", and the erase then leaves "00:09". The cut has
    // to come first, since the erase drops everything from the tag on.
    if (open != std::string::npos && close != std::string::npos && close > open) decimals = text.substr(open + 1, close - open - 1);
    text.erase(tag);
  }
  Color colour = clock_.IsLowTime() ? lowTimeCol : Color::White();
  colour.a = clock_.Alpha();
  if (timerUI) {
    timerUI->text = text;
    timerUI->color = colour;
  }
  if (decimalUI) {
    decimalUI->text = decimals;
    decimalUI->color = colour;
    if (timerUI) decimalUI->fontSize = timerUI->fontSize * decimalFontSizeMultiplier;
  }
}

}  // namespace twelve::chess::devtools
