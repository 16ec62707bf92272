// Scores of the segment strings of length 3 and 4 ("C" the candidate, x own, o opponent's, 0 empty),
// each row gated by difficulty.
#pragma once

#include <array>
#include <string_view>

namespace twelve::tictactoe {

class PatternTable {
 public:
  struct Entry {
    int score = 0;
    bool easy = false;
    bool medium = false;
    bool hard = false;
    bool listed = false;
  };

  static const PatternTable& Get();

  // The row of an exact pattern string, or null for a string the tables do not list.
  const Entry* Find(std::string_view pattern) const;
  // The pattern's score at an effective difficulty: easy at 0 or below, medium at 1, hard from 2.
  int Score(std::string_view pattern, int difficulty) const;

 private:
  PatternTable();
  // Base-4 code of a pattern string, -1 for a letter outside "0xoC".
  static int Code(std::string_view pattern);

  std::array<Entry, 64> length3_{};
  std::array<Entry, 256> length4_{};
};

}  // namespace twelve::tictactoe
