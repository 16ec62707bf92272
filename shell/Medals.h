// The home screen's achievement medals: the progress key and wording of each game's row, the five goals
// of each game, and how a progress value fills a row.
#pragma once

#include <array>
#include <string>

#include "shell/GameScenes.h"

namespace twelve {

struct MedalRowText {
  const char* key;     // the stored int the row reads (default 0)
  const char* before;  // popup text before the goal
  const char* after;   // popup text after the goal
};

// Indexed by game id.
const std::array<MedalRowText, kGameCount>& MedalRows();

// Scene data of one row: a label and the five goals, in ascending order.
struct AchievementData {
  std::string GameName;
  std::array<float, 5> Data{};
};
// The goals the home screen is built with, indexed by game id.
std::array<AchievementData, kGameCount> DefaultAchievements();

struct MedalProgress {
  int passed = 0;  // index of the medal being worked toward (4 when all are reached)
  float fill = 0;  // progress toward it, 0..1
};
// Goals reached and the progress toward the next one; a value equal to a goal counts it as reached.
MedalProgress MedalProgressOf(float value, const std::array<float, 5>& goals);

// The popup text for goal `goal` of row `row` with the stored value; empty for a row beyond the table.
std::string MedalGoalText(int row, float goal, int value);
// A float as its shortest decimal text (10 gives "10", 2.5 gives "2.5").
std::string ShortestFloatText(float value);

}  // namespace twelve
