// What a pour from one bottle into another does: the tap on a second bottle either pours (as many units
// of the top colour as fit) or moves the selection to that bottle. Undo is the same pour played back.
#pragma once

#include <vector>

#include "games/watersort/rules/Bottle.h"

namespace twelve::watersort {

// One pour of a level, kept so that it can be poured back.
struct HistoryMove {
  int FromBottleID = 0;
  int ToBottleID = 0;
  int Count = 0;
  bool operator==(const HistoryMove&) const = default;
};

struct PourDecision {
  bool pour = false;  // false: the tapped bottle becomes the selected one instead
  int amount = 0;     // units to pour when `pour`
};

// The selected bottle `source` meets the tapped bottle `target`. A full target, or one whose top colour
// differs, takes the selection; otherwise the run of equal units on the source's top pours, as much of
// it as the target has room for.
PourDecision DecidePour(const Bottle& source, const Bottle& target);

// Moves `count` units from the top of `from` onto `to`, one at a time, each taking the colour of the
// source's top; stops early when the source runs dry or the target is full. Returns the units moved.
int MoveUnits(Bottle& from, Bottle& to, int count);

// The pour that takes `move` back: the same units from its target into its source.
HistoryMove ReversePour(const HistoryMove& move);

// True while some pour is possible: a bottle is empty, or two tops match where one of them has room.
bool CheckValidMove(const std::vector<Bottle>& bottles);
// True when every bottle is empty or full of one colour.
bool CheckWin(const std::vector<Bottle>& bottles);

}  // namespace twelve::watersort
