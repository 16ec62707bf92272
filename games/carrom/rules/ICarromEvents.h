// What the board, the match and the computer report to the scene, which turns them into sounds, panels,
// sliders, hints and the result popup.
#pragma once

#include <string>

namespace twelve::carrom {

enum class ECarromSound { Ball, Cushion, CueWeak, CueStrong, Rack, Turn, Button };

class ICarromEvents {
 public:
  virtual ~ICarromEvents() = default;
  // A board sound; volume in 0..1 before the shell's sound flag is applied.
  virtual void OnSound(ECarromSound /*sound*/, double /*volume*/) {}
  virtual void OnDebugLog(const std::string& /*line*/) {}
  // "Play_Carrom" at every match start, for analytics and attribution.
  virtual void OnLogEvent(const std::string& /*name*/) {}
  // A side panel's name, counts, queen mark or lives changed.
  virtual void OnPlayersChanged() {}
  // A side's placement slider: SetTurn(true) puts it back in the middle and shows it.
  virtual void OnSetTurn(int /*side*/, bool /*isPlay*/) {}
  virtual void OnShowSlider(int /*side*/) {}
  virtual void OnHideSlider(int /*side*/) {}
  // The first-run hint moved to this step (0 move the striker, 1 shoot, 2 done); store it when `store`.
  virtual void OnShowTut(int /*step*/, bool /*store*/) {}
  virtual void OnShowHintHand(bool /*show*/) {}
  // The match is over: Result::OnGameOver(winnerSide, winnerName) on the result popup.
  virtual void OnGameOver(int /*winnerSide*/, const std::string& /*winnerName*/) {}
};

}  // namespace twelve::carrom
