// A board with the match, the computer and the shot input wired as the scene wires them, recording what
// they report, plus helpers to lay discs out and run the simulation.
#pragma once

#include <string>
#include <vector>

#include "games/carrom/rules/BoardData.h"
#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/rules/CarromBot.h"
#include "games/carrom/rules/CarromCueController.h"
#include "games/carrom/rules/CarromGameController.h"
#include "games/carrom/rules/ICarromEvents.h"
#include "games/common/rules/RandomSource.h"

namespace twelve::carrom::testing {

struct RecordingEvents : ICarromEvents {
  std::vector<ECarromSound> sounds;
  std::vector<std::string> log;
  std::vector<std::string> slider;  // "show 0", "hide 1", "turn 0"
  std::vector<int> tutSteps;
  int gameOverSide = -1;
  std::string gameOverName;
  int gameOvers = 0;
  void OnSound(ECarromSound s, double) override { sounds.push_back(s); }
  void OnDebugLog(const std::string& line) override { log.push_back(line); }
  void OnSetTurn(int side, bool play) override { slider.push_back((play ? "turn " : "off ") + std::to_string(side)); }
  void OnShowSlider(int side) override { slider.push_back("show " + std::to_string(side)); }
  void OnHideSlider(int side) override { slider.push_back("hide " + std::to_string(side)); }
  void OnShowTut(int step, bool store) override {
    if (store) tutSteps.push_back(step);
  }
  void OnGameOver(int side, const std::string& name) override {
    gameOverSide = side;
    gameOverName = name;
    ++gameOvers;
  }
  int Count(ECarromSound s) const {
    int n = 0;
    for (ECarromSound x : sounds) n += x == s;
    return n;
  }
};

struct Table {
  CarromBoard board;
  CarromBot bot;
  CarromGameController game{board, &bot};
  CarromCueController input;
  common::SeededRandom random{7};
  RecordingEvents events;

  explicit Table(EPoolMode mode = EPoolMode::Single2) {
    BoardData::Apply(board);
    BoardData::ApplySides(game);
    BoardData::ApplyBot(bot);
    BoardData::ApplyInput(input);
    board.PoolMode = mode;
    board.Events = &events;
    game.Events = &events;
    bot.Events = &events;
    bot.Pool = &board;
    bot.Game = &game;
    bot.Random = &random;
    input.Board = &board;
    input.CarromGame = &game;
    input.Events = &events;
    board.OnResetCue = [this] { input.ResetCue(); };
  }

  CarromBall& Disc(int index) { return board.BallList[index]; }
  // Every disc but the striker out of play, far off the board and at rest.
  void ClearBoard() {
    for (int i = 1; i < kBallCount; ++i) {
      CarromBall& b = board.BallList[i];
      b.Reset();
      b.State = CarromBall::BallState::Hole;
      b.Visible = false;
      b.SetAllPosition({30.0 + i, 30, 0});
    }
  }
  void Place(int index, double x, double y) {
    CarromBall& b = board.BallList[index];
    b.Reset();
    b.State = CarromBall::BallState::Alive;
    b.Visible = true;
    b.SetAllPosition({x, y, 0});
  }
  // A shot from the striker with this velocity, run until the board hands over (or the step limit).
  int Shoot(const CVector3& velocity, int maxSteps = 5000) {
    board.Shoot(velocity, board.FixedDeltaTime);
    board.PoolState = CarromBoard::EPoolState::Moving;
    board.HideCue();
    return RunToRest(maxSteps);
  }
  int RunToRest(int maxSteps = 5000) {
    int steps = 0;
    while (board.PoolState == CarromBoard::EPoolState::Moving && steps < maxSteps) {
      board.FixedUpdate();
      ++steps;
    }
    return steps;
  }
};

}  // namespace twelve::carrom::testing
