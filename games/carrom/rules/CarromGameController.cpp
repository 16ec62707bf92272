// CarromGameController: match start, turns and the rules after each shot.
#include "games/carrom/rules/CarromGameController.h"

#include "games/carrom/rules/CarromBot.h"

namespace twelve::carrom {

// Runs the match as a loop of turns and shots. StartGame clears the old state and calls
// UpdateTurn, which hands the turn to a slider or to the computer. The board reports the end of a
// shot through OnFinishShoot, hooked up here with a pointer to this object, which must therefore
// outlive its use by the board. CheckWin then scores and may pass Turn, RestoreBall0 brings the
// striker back, and the next UpdateTurn follows. Turn changes meaning within that chain, so its
// order matters.
CarromGameController::CarromGameController(CarromBoard& board, CarromBot* bot) : board_(board), bot_(bot) {
  board_.OnFinishShoot = [this] { OnFinishShoot(); };
}

void CarromGameController::StartGame(int tutStep) {
  TutStep = tutStep;
  ShowTut();
  CountTurn = 0;
  // A computer turn of an earlier match must neither shoot into this one nor lend it its aim.
  if (bot_) bot_->ClearForNewMatch();
  board_.Reset(Turn);
  if (Events) Events->OnLogEvent("Play_Carrom");
  UpdatePlayersInfo();
  UpdateTurn();
}

void CarromGameController::UpdatePlayersInfo() {
  PlayerList[0].ResetPlayer("Player 1");
  PlayerList[1].ResetPlayer(board_.PoolMode == EPoolMode::Single2 ? "Player 2" : "AI");
  if (Events) Events->OnPlayersChanged();
}

void CarromGameController::UpdateTurn() {
  // Counted before the computer is called, because it takes a count of 1 as the opening turn.
  ++CountTurn;
  if (Events) Events->OnSound(ECarromSound::Turn, 1);
  if (IsComputerTurn()) {
    if (Events) {
      Events->OnHideSlider(0);
      Events->OnHideSlider(1);
    }
    if (bot_) bot_->CalculateShoot(PlayerList[1]);
    return;
  }
  if (Events) {
    Events->OnSetTurn(Turn, true);
    Events->OnHideSlider(1 - Turn);
  }
}

// Must run while Turn is still the shooter's. Each side is credited with its own pieces whoever
// sank them, even on a foul. One own piece makes the shot good; the same piece along with the
// striker does not.
bool CarromGameController::HasBallFallNice() {
  if (board_.BallsFall.empty()) return false;
  const int s = Turn, o = 1 - Turn;
  int own = 0, theirs = 0, queen = 0;
  bool strikerFoul = false;
  for (int id : board_.BallsFall) {
    if (id == kStrikerId) strikerFoul = true;
    else if (PlayerList[s].Needs(id)) ++own;
    else if (PlayerList[o].Needs(id)) ++theirs;
    else ++queen;
  }
  PlayerList[s].SetTextBall(own, queen);
  PlayerList[o].SetTextBall(theirs, 0);
  if (Events) Events->OnPlayersChanged();
  return own + queen > 0 && !strikerFoul;
}

int CarromGameController::CheckWin() {
  const int s = Turn;
  // The queen mark was just overwritten with this shot's count, so a win needs the queen to fall
  // in this shot and the side's count to be 9 after it.
  if (HasBallFallNice()) return PlayerList[s].ballRed == 1 && PlayerList[s].countBall == 9 ? s : kPlayOn;
  // The turn passes before the queen and striker return; RestoreBall0 relies on this to find the
  // shooter as 1 - Turn.
  Turn = 1 - Turn;
  RestoreBallRed();
  return kPlayOn;
}

void CarromGameController::RestoreBallRed() {
  if (!board_.PlaceQueen()) return;
  // The queen is on the board again, so neither side holds it.
  PlayerList[0].ballRed = PlayerList[1].ballRed = 0;
  if (Events) Events->OnPlayersChanged();
}

bool CarromGameController::RestoreBall0() {
  CarromBall& striker = board_.Striker();
  if (board_.CheckBallFall(kStrikerId) && !striker.IsAlive()) {
    striker.State = CarromBall::BallState::Alive;
    striker.Reset();
    striker.Visible = true;
    CarromPlayer& shooter = PlayerList[1 - Turn];  // a striker foul always passes the turn
    shooter.SetHP(shooter.HP - 1);
    if (Events) Events->OnPlayersChanged();
    // SetHP clamps at 0, so the test for exactly 0 holds; with three lives the third striker foul
    // ends the match.
    if (shooter.HP == 0) return false;
  }
  // Reached without a foul too: the striker is placed anew for whichever side shoots next.
  board_.PlaceStriker(Turn);
  return true;
}

void CarromGameController::OnFinishShoot() {
  const int w = CheckWin();
  if (w == 0 || w == 1) {
    if (Events) Events->OnDebugLog("Win");
    board_.PoolState = CarromBoard::EPoolState::None;
    board_.HideCue();
    if (Events) Events->OnGameOver(w, PlayerList[Turn].TextName);
    return;
  }
  if (RestoreBall0()) {
    UpdateTurn();
    // UpdateTurn may have started the computer's chain, which cancels itself at its next Update
    // unless the board is in this state.
    board_.PoolState = CarromBoard::EPoolState::CueRotate;
    board_.ResetCue();
    return;
  }
  // The turn has already passed, so Turn names the opponent of the side that lost its last life.
  if (Events) Events->OnGameOver(Turn, PlayerList[Turn].TextName);
}

void CarromGameController::ShowTut(bool store) {
  if (Events) Events->OnShowTut(TutStep, store);
}

void CarromGameController::NextStepTut() {
  ++TutStep;
  ShowTut(true);
}

bool CarromGameController::CanPlay(int side) const {
  return board_.PoolState == CarromBoard::EPoolState::CueRotate && side == Turn &&
         !(board_.PoolMode == EPoolMode::Single1 && side == 1);
}

void CarromGameController::ChangeSlider(int side, float value) {
  if (CanPlay(side)) board_.MoveBall0(value, side);
}

void CarromGameController::OnSliderPointDown() {
  if (TutStep == 0 && Events) Events->OnShowHintHand(false);
}

void CarromGameController::OnSliderPointUp(float value) {
  if (TutStep != 0) return;
  // Exactly 0.5 is the slider's middle, taken as not moved: the hint hand returns and the step
  // stays.
  if (value != 0.5f) NextStepTut();
  else if (Events) Events->OnShowHintHand(true);
}

}  // namespace twelve::carrom
