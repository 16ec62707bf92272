/*
 * Turns a level number into a ready board. PlanLevel builds level 0 by hand; for other levels it
 * finds the level's line, steps back to an earlier one if that cannot be used, and fills the
 * bottles from it. The bottle count settled on the way also decides the label and the add-bottle
 * offer.
 */
#include "games/watersort/rules/LevelSetup.h"

#include <algorithm>

namespace twelve::watersort {

namespace {

// The division rounds down, so a leftover group goes into the first of the two extra bottles: 10
// ids give 4 bottles, the third holding 2 units.
int BottlesFor(const LevelLine& ids) { return static_cast<int>(ids.size()) / kBottleCapacity + 2; }

bool Usable(const LevelLine& ids, int colourCount, std::string& why) {
  // Because of that rounding, up to 55 ids still fit in 15 bottles, and 56 are refused.
  if (BottlesFor(ids) > kMaxBottles) {
    why = std::to_string(ids.size()) + " colour ids need more than " + std::to_string(kMaxBottles) + " bottles";
    return false;
  }
  for (int id : ids)
    if (id < 0 || id >= colourCount) {
      why = "colour id " + std::to_string(id) + " is not in the colour table";
      return false;
    }
  return true;
}

}  // namespace

std::vector<Bottle> FillBottles(const LevelLine& ids, int bottleCount) {
  std::vector<Bottle> bottles(std::max(0, bottleCount));
  for (size_t k = 0; k < ids.size(); ++k) {
    const size_t b = k / kBottleCapacity;
    if (b < bottles.size()) bottles[b].Push(ids[k]);
  }
  return bottles;
}

bool CanAddBottle(int maxBottle) { return maxBottle > kAddBottleAbove && maxBottle < kMaxBottles; }

LevelPlan PlanLevel(const std::vector<LevelLine>& lines, int level, int colourCount) {
  LevelPlan plan;
  plan.line = LevelLineIndex(std::max(0, level));
  if (level == 0) {
    plan.maxBottle = 2;
    // One pour finishes this board, and it needs no loaded line, so it works even with an empty
    // list.
    plan.bottles = {Bottle({0}), Bottle({0, 0, 0})};
    plan.tutorialHand = true;
    return plan;
  }

  // The line, or the nearest earlier one that can be built.
  std::string why;
  int use = plan.line;
  if (use >= static_cast<int>(lines.size())) {
    why = "line " + std::to_string(use) + " is missing";
    // With no lines at all this is -1, which leads to the built-in board below.
    use = static_cast<int>(lines.size()) - 1;
  } else if (!Usable(lines[use], colourCount, why)) {
    why = "line " + std::to_string(use) + ": " + why;
    --use;
  }
  // Later failures go into a separate string so that the warning keeps the reason the requested
  // line was refused.
  std::string skipped;
  while (use >= 0 && !Usable(lines[use], colourCount, skipped)) --use;
  const LevelLine fallback = {0, 0, 1, 1, 1, 1, 0, 0};  // two mixed bottles and two empty ones
  const LevelLine& ids = use >= 0 ? lines[use] : fallback;
  if (!why.empty())
    plan.warning = why + "; playing " + (use >= 0 ? "line " + std::to_string(use) : std::string("a built-in board"));

  if (level == 1) {
    // Three bottles whatever the line holds; water past them is left out.
    plan.maxBottle = 3;
    plan.tutorialText = kTutorialSameColour;
  } else {
    plan.maxBottle = BottlesFor(ids);
  }
  plan.bottles = FillBottles(ids, plan.maxBottle);
  plan.secondLabel = plan.maxBottle >= kSecondLabelFrom;
  plan.addBottleButton = CanAddBottle(plan.maxBottle);
  return plan;
}

}  // namespace twelve::watersort
