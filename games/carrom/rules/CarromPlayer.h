// One side of a carrom match as its panel shows it: the name, the pieces counted for it, the queen mark,
// the lives, and the nine piece ids it plays.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace twelve::carrom {

struct CarromPlayer {
  static constexpr int kLives = 3;

  std::string TextName;
  std::array<int, 9> ListBallNeed{};
  int countBall = 0;  // pieces counted for the side since the match started
  int ballRed = 0;    // the queen mark
  int HP = kLives;

  void ResetPlayer(const std::string& name) {
    TextName = name;
    SetHP(kLives);
    countBall = 0;
    ballRed = 0;
  }
  // Adds the pieces; the queen mark is assigned, not added.
  void SetTextBall(int ball, int queen) {
    countBall += ball;
    ballRed = queen;
  }
  void SetHP(int hp) { HP = std::clamp(hp, 0, kLives); }
  bool Needs(int id) const { return std::find(ListBallNeed.begin(), ListBallNeed.end(), id) != ListBallNeed.end(); }
};

}  // namespace twelve::carrom
