// Campaign progress.
#include "games/tictactoe/rules/Campaign.h"

#include <climits>

namespace twelve::tictactoe {

// Applies match results to the campaign level and the loss counter. The two are independent:
// AdvanceAfter changes only the level and ApplyResult only the counter, so a campaign win against
// the computer needs both calls.
Campaign::Campaign(int levelCampain, int countLose) : levelCampain_(levelCampain), countLose_(countLose) {}

void Campaign::IncreaseCountLose() {
  if (countLose_ < INT_MAX) ++countLose_;  // a damaged stored counter must not overflow
}

void Campaign::ResetCountLose() { countLose_ = 0; }

bool Campaign::AdvanceAfter(int result, bool isCampain) {
  if (result != 1 || !isCampain) return false;
  // Widened before adding, so that INT_MAX cannot overflow; level 29 gives 30 % 30 = 0.
  levelCampain_ = static_cast<int>((static_cast<long long>(levelCampain_) + 1) % kCampaignLevels);
  return true;
}

bool Campaign::ApplyResult(int result, bool isCom) {
  if (!isCom) return false;
  if (result == 1) {
    ResetCountLose();
    return true;
  }
  if (result == -1 || result == 2) {
    IncreaseCountLose();
    return true;
  }
  return false;
}

}  // namespace twelve::tictactoe
