// Base of every game's result popup: a game that has ended calls OnGameOver, the ad service may show a
// due break first, and a moment later the popup's own CheckGameOver shows it.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace twelve {

class Result : public Component {
 public:
  // Asks for a due ad break, then waits 2 s (a break started) or 1 s (none) of scaled time on the
  // persistent ad service and calls CheckGameOver(i, a). The call is dropped when the popup has been
  // destroyed meanwhile (its scene was left). Each call starts its own wait.
  void OnGameOver(int i, const std::string& a);
  // Shows the popup with what the game passed; the base does nothing.
  virtual void CheckGameOver(int /*i*/, const std::string& /*i1*/) {}

  // The wait before CheckGameOver, in seconds.
  static constexpr float kWaitAfterBreak = 2;
  static constexpr float kWaitWithoutBreak = 1;
};

}  // namespace twelve
