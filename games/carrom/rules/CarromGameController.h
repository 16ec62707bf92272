// The carrom match: starting a match, handing out turns to the placement slider or the computer, the
// rules after each shot (what counts, who shoots next, the queen and the striker coming back, lives,
// the win) and the first-run hint steps.
#pragma once

#include <array>

#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/rules/CarromPlayer.h"
#include "games/carrom/rules/ICarromEvents.h"

namespace twelve::carrom {

class CarromBot;

class CarromGameController {
 public:
  static constexpr int kPlayOn = 2;  // CheckWin: nobody has won yet

  CarromGameController(CarromBoard& board, CarromBot* bot);

  std::array<CarromPlayer, 2> PlayerList;
  int Turn = 0;       // the side to shoot; a new match does not reset it
  int CountTurn = 0;  // turns handed out in this match
  int TutStep = 0;    // first-run hint step 0, 1 or 2
  ICarromEvents* Events = nullptr;

  CarromBoard& Board() { return board_; }

  // A new match in the board's current mode; tutStep is the stored hint step.
  void StartGame(int tutStep);
  void UpdatePlayersInfo();
  void UpdateTurn();
  // The board's end of a shot: every disc has stopped.
  void OnFinishShoot();
  // The shot's score for the shooter (side Turn): true for a good shot.
  bool HasBallFallNice();
  // 0 or 1: that side won; kPlayOn otherwise (the turn has passed after a failed shot).
  int CheckWin();
  void RestoreBallRed();
  // False when the shooter lost its last life with this shot (the striker is then not placed).
  bool RestoreBall0();
  void ShowTut(bool store = false);
  void NextStepTut();

  // Whether a person may act for `side` now: aiming, its turn, and not the computer's side.
  bool CanPlay(int side) const;
  bool IsComputerTurn() const { return board_.PoolMode == EPoolMode::Single1 && Turn == 1; }
  // The placement slider of `side` moved to value (ignored unless that side may play).
  void ChangeSlider(int side, float value);
  // The slider's press and release, for the first hint.
  void OnSliderPointDown();
  void OnSliderPointUp(float value);

 private:
  CarromBoard& board_;
  CarromBot* bot_;
};

}  // namespace twelve::carrom
