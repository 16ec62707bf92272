// Campaign progress and the loss-easing counter, as plain values: the scene reads "LevelCampain" and
// "CountLose" from the settings store into this and writes them back after each change.
#pragma once

#include "games/tictactoe/rules/BoardConfig.h"

namespace twelve::tictactoe {

class Campaign {
 public:
  static constexpr int kDefaultLevel = 0;
  static constexpr int kDefaultCountLose = 6;  // eased until the player first beats the computer

  explicit Campaign(int levelCampain = kDefaultLevel, int countLose = kDefaultCountLose);

  // Level index 0..29 (shown as index + 1). A stored value outside that range is kept and plays the
  // table's fallback row.
  int LevelCampain() const { return levelCampain_; }
  int CountLose() const { return countLose_; }
  // The easing flag: 1 while more than four draws or losses have come since the last win.
  int BonusCountLose() const { return countLose_ > 4 ? 1 : 0; }

  CampaignLevel CurrentLevel() const { return CampaignLevelSetup(levelCampain_); }
  bool CurrentLevelTimed() const { return IsTimedLevel(levelCampain_); }

  void IncreaseCountLose();
  void ResetCountLose();

  // A won campaign level moves on to the next, level 30 wrapping to level 1. Returns true when the
  // level changed (and must be stored).
  bool AdvanceAfter(int result, bool isCampain);

  // The result popup's change to the counter: a win against the computer resets it, a draw or a loss
  // raises it, two-player results leave it. Returns true when the counter changed.
  bool ApplyResult(int result, bool isCom);

 private:
  int levelCampain_;
  int countLose_;
};

}  // namespace twelve::tictactoe
