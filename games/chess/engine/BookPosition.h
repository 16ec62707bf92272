// The moves played in one book position with how often each was played, in the order they were added.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace twelve::chess {

class BookPosition {
 public:
  // A move already present gains 1, whatever numTimesPlayed says; a new one starts at numTimesPlayed.
  void AddMove(uint16_t move, int numTimesPlayed = 1) {
    for (auto& entry : numTimesMovePlayed) {
      if (entry.first == move) {
        entry.second++;
        return;
      }
    }
    numTimesMovePlayed.emplace_back(move, numTimesPlayed);
  }

  std::vector<std::pair<uint16_t, int>> numTimesMovePlayed;
};

}  // namespace twelve::chess
