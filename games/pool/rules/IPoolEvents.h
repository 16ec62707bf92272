// What the table and the match report to the scene, which turns them into sounds, drawing and popups.
#pragma once

#include <string>

namespace twelve::pool {

enum class EPoolSound { Ball, Cushion, CueWeak, CueStrong, Pocket, Rack, Turn, Button };

class IPoolEvents {
 public:
  virtual ~IPoolEvents() = default;
  // A table sound; volume in 0..1 before the shell's sound flag is applied.
  virtual void OnSound(EPoolSound /*sound*/, double /*volume*/) {}
  virtual void OnDebugLog(const std::string& /*line*/) {}
  // "Play_Pool8Ball" at every start, for analytics and attribution.
  virtual void OnLogEvent(const std::string& /*name*/) {}
  // The two player panels must be redrawn from the match object.
  virtual void OnPlayersChanged() {}
  // A new turn: panels, spin pad hidden, the cue control reset (which shows the aim guide).
  virtual void OnTurnChanged() {}
  virtual void OnShowPlayerPanels(bool /*show*/) {}
  // The game is over: Result::OnGameOver(result, winnerName) on the result popup.
  virtual void OnGameOver(int /*result*/, const std::string& /*winnerName*/) {}
  // Tutorial: ball 1 went down, so store "TutorialPool" = 1 and reload the pool scene.
  virtual void OnTutorialPassed() {}
  // Tutorial hint changes: step 1 aiming, step 2 the power bar; the text to show.
  virtual void OnTutorialHint(int /*step*/, const std::string& /*text*/) {}
};

}  // namespace twelve::pool
