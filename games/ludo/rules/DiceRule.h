// One colour's dice: a drawn or preset value, with a six forced after seven other values in a row.
#pragma once

#include "games/common/rules/RandomSource.h"

namespace twelve::ludo {

class DiceRule {
 public:
  int minDiceNumber = 1, maxDiceNumber = 6;

  // The result of one roll; `control` >= 0 presets it, -1 draws it.
  int Roll(common::RandomSource& random, int control);
  int CountNot6() const { return countNot6_; }

 private:
  int countNot6_ = 0;
};

}  // namespace twelve::ludo
