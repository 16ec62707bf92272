// The two scores and their labels; the fifth goal of a match against the computer ends it.
#pragma once

#include "games/hockey/rules/ScoreBoard.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class Text;
}

namespace twelve::hockey {

class ScoreScript : public Component {
 public:
  Ref<Text> AiScoreTxt, PlayerScoreTxt;
  ScoreBoard board;  // aiScore, playerScore

  void Increment(ScoreSide whichScore);
  void ResetScores();
};

}  // namespace twelve::hockey
