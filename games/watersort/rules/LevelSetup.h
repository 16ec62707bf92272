// What a level number builds: the bottles in play with their starting water, and what the screen shows
// around them (the tutorial hand and line, which level label, the add-bottle offer). Levels 0 and 1 are
// the tutorial levels.
#pragma once

#include <string>
#include <vector>

#include "games/watersort/rules/Bottle.h"
#include "games/watersort/rules/LevelStore.h"

namespace twelve::watersort {

// Level 1's line.
inline constexpr const char* kTutorialSameColour = "Only SAME COLOR water\ncan be place on top of each other";
// With this many bottles or more the level label moves out of the top row's way.
inline constexpr int kSecondLabelFrom = 14;
// The extra bottle is offered above this many bottles (and never when all 15 are in play).
inline constexpr int kAddBottleAbove = 5;

struct LevelPlan {
  int line = 0;                 // the resource line the level plays
  int maxBottle = 0;            // bottles in play
  std::vector<Bottle> bottles;  // maxBottle of them, with their starting water
  bool tutorialHand = false;    // level 0: the hand and the two-tap tutorial
  std::string tutorialText;     // the tutorial line ("" outside level 1; level 0 sets its own steps)
  bool secondLabel = false;     // the level shows in the second label
  bool addBottleButton = false;
  // Set when the line could not be used as it stands; the level then plays the fallback named here.
  std::string warning;
};

// The level `level` from the loaded lines. Colour ids must lie in [0, colourCount). A line that is
// missing, holds a colour id outside the table, or would need more than 15 bottles is replaced by the
// nearest earlier usable line (a two-bottle board when there is none), with `warning` saying so.
LevelPlan PlanLevel(const std::vector<LevelLine>& lines, int level, int colourCount);

// The bottles a line fills: ids in groups of four from the bottom up, plus two empty bottles.
std::vector<Bottle> FillBottles(const LevelLine& ids, int bottleCount);

// The extra bottle can be offered with this many bottles in play.
bool CanAddBottle(int maxBottle);

}  // namespace twelve::watersort
