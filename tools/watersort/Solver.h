// Finds a way to sort a water-sort board under the game's pour rule (a pour moves the top run, as much
// as fits, onto an empty bottle or one with the same top colour). Depth-first with a table of boards
// already seen, so each board is expanded once.
#pragma once

#include <optional>
#include <vector>

#include "games/watersort/rules/Bottle.h"
#include "games/watersort/rules/PourRule.h"

namespace twelve::watersort {

struct SolveResult {
  std::optional<std::vector<HistoryMove>> moves;  // a winning sequence; nothing when none was found
  long boardsSeen = 0;
  bool gaveUp = false;  // the search hit its limit before deciding
};

// `maxBoards` bounds the boards expanded; past it the search gives up.
SolveResult Solve(const std::vector<Bottle>& start, long maxBoards = 2'000'000);

// Plays the moves from `start` under the pour rule; true when each is a legal pour of exactly its
// count and the board ends sorted.
bool Replays(std::vector<Bottle> start, const std::vector<HistoryMove>& moves);

}  // namespace twelve::watersort
