/*
 * Counts a goal on the board, refreshes that side's label and, when the board returns a nonzero
 * result, has the controller show it.
 */
#include "games/hockey/scene/ScoreScript.h"

#include <string>

#include "games/hockey/scene/HockeyController.h"
#include "platform/ui/Text.h"

namespace twelve::hockey {

void ScoreScript::Increment(ScoreSide whichScore) {
  HockeyController* game = HockeyController::Instance.get();
  int result = board.Increment(whichScore, game ? game->TypeGame : 0);
  // The label is updated before ShowResult, so the deciding goal is already visible.
  Text* label = (whichScore == ScoreSide::AiScore ? AiScoreTxt : PlayerScoreTxt).get();
  if (label) label->text = std::to_string(board.Of(whichScore));
  if (result != 0 && game) game->ShowResult(result);
}

void ScoreScript::ResetScores() {
  board.Reset();
  if (AiScoreTxt) AiScoreTxt->text = "0";
  if (PlayerScoreTxt) PlayerScoreTxt->text = "0";
}

}  // namespace twelve::hockey
