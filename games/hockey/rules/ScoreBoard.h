// The goals of both sides. Against the computer the fifth goal of either side ends the match; two
// players play on without end.
#pragma once

namespace twelve::hockey {

enum class ScoreSide { AiScore = 0, PlayerScore = 1 };

class ScoreBoard {
 public:
  static constexpr int kGoalsToWin = 5;
  int aiScore = 0, playerScore = 0;

  // Adds a goal; the result code that ends the match (1 player 1 won, 2 the top side won), else 0.
  int Increment(ScoreSide side, int typeGame);
  void Reset() { aiScore = playerScore = 0; }
  int Of(ScoreSide side) const { return side == ScoreSide::AiScore ? aiScore : playerScore; }
};

}  // namespace twelve::hockey
