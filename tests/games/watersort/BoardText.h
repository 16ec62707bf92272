// Boards written as text for the tests: bottles separated by '|', each listed from the bottom up, one
// letter a unit ('a' is colour 0, 'b' colour 1, ...). "aab|b|" is three bottles: a, a, b; b; empty.
#pragma once

#include <string>
#include <vector>

#include "games/watersort/rules/Bottle.h"

namespace twelve::watersort::test {

inline std::vector<Bottle> BoardFromText(const std::string& text) {
  std::vector<Bottle> bottles(1);
  for (char c : text) {
    if (c == '|') bottles.emplace_back();
    else bottles.back().Push(c - 'a');
  }
  return bottles;
}

inline std::string BoardToText(const std::vector<Bottle>& bottles) {
  std::string s;
  for (size_t i = 0; i < bottles.size(); ++i) {
    if (i) s += '|';
    for (int c : bottles[i].Units()) s += static_cast<char>('a' + c);
  }
  return s;
}

}  // namespace twelve::watersort::test
