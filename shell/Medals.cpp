// Medal wording, goals and arithmetic.
#include "shell/Medals.h"

#include <charconv>
#include <cmath>

namespace twelve {

const std::array<MedalRowText, kGameCount>& MedalRows() {
  static constexpr const char* kTimes = "</color> times play\n<color=yellow>";
  static constexpr const char* kLevel = "</color>\n<color=yellow>";
  static constexpr const char* kScore = "</color> score\n<color=yellow>";
  static const std::array<MedalRowText, kGameCount> kRows = {{
      {"CountLogXO", "<color=yellow>", kTimes},
      {"LevelWaterSort", "Complete level <color=yellow>", kLevel},
      {"CountLogHockey", "<color=yellow>", kTimes},
      {"LevelHexa", "Complete level <color=yellow>", kLevel},
      {"CountLogPool", "<color=yellow>", kTimes},
      {"CountLogChess", "<color=yellow>", kTimes},
      {"MaxStageCrazyKnife", "Pass stage <color=yellow>", kLevel},
      {"bestscore_classic", "Reach <color=yellow>", kScore},
      {"HighScoreKrestal", "Reach <color=yellow>", kScore},
      {"LevelMorvix", "Complete level <color=yellow>", kLevel},
      {"CountLogLudo", "<color=yellow>", kTimes},
      {"CountLogCarrom", "<color=yellow>", kTimes},
  }};
  return kRows;
}

std::array<AchievementData, kGameCount> DefaultAchievements() {
  // Play counts rise from a first taste to a regular's tally; levels and stages follow how far each
  // game's content goes; scores follow what a good run reaches.
  return {{
      {"Tic-Tac-Toe", {5, 20, 50, 100, 200}},
      {"Water Sort", {10, 30, 60, 100, 150}},
      {"Air Hockey", {5, 20, 50, 100, 200}},
      {"Hexa Fall", {5, 15, 30, 50, 80}},
      {"8 Ball Pool", {5, 20, 50, 100, 200}},
      {"Chess", {5, 15, 40, 80, 150}},
      {"Knife Thrower", {5, 10, 20, 35, 50}},
      {"Block Puzzle", {500, 1500, 3000, 6000, 10000}},
      {"Dice Merge", {1000, 5000, 15000, 40000, 100000}},
      {"Tile Match", {10, 25, 50, 100, 200}},
      {"Ludo", {3, 10, 25, 50, 100}},
      {"Carrom", {5, 20, 50, 100, 200}},
  }};
}

namespace {
// Goals that do not rise leave nothing to fill: the medal counts as full rather than dividing by zero.
float Fraction(float done, float span) { return span > 0 ? done / span : 1.0f; }
}  // namespace

MedalProgress MedalProgressOf(float v, const std::array<float, 5>& t) {
  if (v < t[0]) return {0, Fraction(v, t[0])};
  for (int k = 1; k <= 4; ++k)
    if (v < t[k]) return {k, Fraction(v - t[k - 1], t[k] - t[k - 1])};
  return {4, 1};
}

std::string ShortestFloatText(float value) {
  char buf[32];
  // Goals are counts, levels and scores: written out in full, never in exponent form.
  bool plain = std::fabs(value) < 1e15f;
  auto res = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string MedalGoalText(int row, float goal, int value) {
  if (row < 0 || row >= kGameCount) return "";
  const MedalRowText& r = MedalRows()[row];
  std::string g = ShortestFloatText(goal);
  return r.before + g + r.after + std::to_string(value) + "/" + g + "</color>";
}

}  // namespace twelve
