/*
 * A preset still takes a draw and counts towards the run, and the eighth roll without a six
 * becomes six even over a preset.
 */
#include "games/ludo/rules/DiceRule.h"

namespace twelve::ludo {

int DiceRule::Roll(common::RandomSource& random, int control) {
  int value = random.Between(minDiceNumber, maxDiceNumber);
  if (control >= 0) value = control;
  if (value == 6) {
    countNot6_ = 0;
  } else if (countNot6_ + 1 >= 8) {
    value = 6;
    countNot6_ = 0;
  } else {
    ++countNot6_;
  }
  return value;
}

}  // namespace twelve::ludo
