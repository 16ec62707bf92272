/*
 * Counts goals and turns the deciding one into a result code.
 */
#include "games/hockey/rules/ScoreBoard.h"

namespace twelve::hockey {

int ScoreBoard::Increment(ScoreSide side, int typeGame) {
  int& score = side == ScoreSide::AiScore ? aiScore : playerScore;
  ++score;
  // Equality makes only the fifth goal report; a sixth gives 0.
  if (typeGame != 1 || score != kGoalsToWin) return 0;
  return side == ScoreSide::PlayerScore ? 1 : 2;
}

}  // namespace twelve::hockey
