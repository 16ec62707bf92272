// Boards written as five text rows, top row (y = 4) first; '.' is empty, digits are die values.
#pragma once

#include <string>
#include <vector>

#include "games/dicemerge/rules/DiceBoard.h"

namespace twelve::dicemerge {

inline DiceBoard BoardFromText(const std::vector<std::string>& rows) {
  DiceBoard b;
  for (int r = 0; r < kSize; ++r)
    for (int x = 0; x < kSize; ++x) {
      char ch = rows[r][x];
      b.Set({x, kSize - 1 - r}, ch == '.' ? 0 : ch - '0');
    }
  return b;
}

}  // namespace twelve::dicemerge
