// The level store and what a level number builds: the line index rule, the reading of a resource, the
// tutorial levels, the fallbacks for lines that cannot be built, and the layout table.
#include <gtest/gtest.h>

#include <cmath>

#include "games/watersort/rules/BottleLayout.h"
#include "games/watersort/rules/LevelSetup.h"
#include "games/watersort/rules/LevelStore.h"
#include "games/watersort/rules/PourMotion.h"
#include "tests/games/watersort/BoardText.h"

namespace twelve::watersort::test {
namespace {

// Pins the path from level text to a playable board: text is parsed into lines of colour ids, a
// level number selects a line, and the planner deals the ids into bottles and sets the tutorial
// and button flags. Other tests fix where bottles stand for each count and how one tilts and flies
// when it pours. This constant is the number of colours given to the planner, so valid ids run
// from 0 to 12. Boards are compared as text to keep failures readable.
constexpr int kColours = 13;

TEST(WaterSortLevels, LevelNumbersMapToLines) {
  // Levels below 1098 use their own line. Later ones take the remainder by 1098 and add 200 if it
  // is below 200, so the first 200 lines do not come back: 1297 leaves 199 and gives 399, while
  // 1500 leaves 402 and stays 402.
  const std::pair<int, int> cases[] = {{0, 0},       {1, 1},      {1097, 1097}, {1098, 200}, {1297, 399},
                                       {1298, 200},  {1500, 402}, {2196, 200},  {2395, 399}, {2396, 200}};
  for (auto [level, line] : cases) EXPECT_EQ(LevelLineIndex(level), line) << "level " << level;
}

TEST(WaterSortLevels, ReadsFieldsAndStopsAtOneThatIsNotANumber) {
  // Spaces around a number and empty fields are ignored, and a sign is allowed. The blank line
  // keeps its place as an empty entry, since dropping it would shift the index of each later
  // level.
  const LevelLoad ok = ParseLevels("1,2,3\r\n 4 , ,+5,-0\n\n7");
  ASSERT_EQ(ok.failedLine, -1);
  EXPECT_EQ(ok.lines, (std::vector<LevelLine>{{1, 2, 3}, {4, 5, 0}, {}, {7}}));

  const LevelLoad trailing = ParseLevels("1,2\n");
  // A closing newline starts one more, empty, line.
  EXPECT_EQ(trailing.lines, (std::vector<LevelLine>{{1, 2}, {}}));

  for (const char* bad : {"1,2\n3,x\n4", "1,2\n3,+-1\n4", "1,2\n3,4 5\n4", "1,2\n3,99999999999\n4"}) {
    SCOPED_TRACE(bad);
    const LevelLoad load = ParseLevels(bad);
    EXPECT_EQ(load.failedLine, 1);
    // Nothing of the failing line is kept, not even its valid 3, and the line after it is not
    // read.
    EXPECT_EQ(load.lines, (std::vector<LevelLine>{{1, 2}}));
    EXPECT_FALSE(load.error.empty());
  }
}

TEST(WaterSortLevels, PlansTheTutorialsAndOrdinaryLevels) {
  std::vector<LevelLine> lines(kLevelLines, LevelLine{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2});
  lines[1] = {0, 0, 1, 1, 1, 1, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3};  // more than three bottles' worth
  lines[7] = {0, 1, 0, 1, 1, 0, 1, 0, 2, 2};
  lines[9] = LevelLine(48, 0);

  const LevelPlan first = PlanLevel(lines, 0, kColours);
  EXPECT_EQ(first.maxBottle, 2);
  EXPECT_EQ(BoardToText(first.bottles), "a|aaa");
  EXPECT_TRUE(first.tutorialHand);
  EXPECT_FALSE(first.addBottleButton);

  const LevelPlan second = PlanLevel(lines, 1, kColours);
  EXPECT_EQ(second.maxBottle, 3);
  // Only the first twelve of the sixteen ids are used, filling three bottles with no empty one.
  EXPECT_EQ(BoardToText(second.bottles), "aabb|bbaa|cccc");
  EXPECT_EQ(second.tutorialText, kTutorialSameColour);
  EXPECT_FALSE(second.tutorialHand);

  const LevelPlan five = PlanLevel(lines, 2, kColours);
  // Twelve ids fill three bottles, and two empty ones are added.
  EXPECT_EQ(five.maxBottle, 5);
  EXPECT_EQ(BoardToText(five.bottles), "abca|bcab|cabc||");
  EXPECT_TRUE(five.tutorialText.empty());
  EXPECT_FALSE(five.addBottleButton);

  const LevelPlan ten = PlanLevel(lines, 7, kColours);
  // The count is ids / 4 rounded down, plus 2: ten ids give 2 + 2 = 4, where the third bottle
  // holds the two left over and one stays empty.
  EXPECT_EQ(ten.maxBottle, 4);
  EXPECT_EQ(BoardToText(ten.bottles), "abab|baba|cc|");

  const LevelPlan fourteen = PlanLevel(lines, 9, kColours);
  EXPECT_EQ(fourteen.maxBottle, 14);
  // The second label appears at 48 / 4 + 2 = 14 bottles and not at the 13 that 44 ids give.
  EXPECT_TRUE(fourteen.secondLabel);
  EXPECT_TRUE(fourteen.addBottleButton);
  lines[9] = LevelLine(44, 0);
  EXPECT_FALSE(PlanLevel(lines, 9, kColours).secondLabel);
  lines[9] = LevelLine(52, 0);
  EXPECT_EQ(PlanLevel(lines, 9, kColours).maxBottle, 15);
  // 15 is the largest count the layout can place, so no bottle can be added.
  EXPECT_FALSE(PlanLevel(lines, 9, kColours).addBottleButton);
  lines[9] = LevelLine(16, 0);
  EXPECT_TRUE(PlanLevel(lines, 9, kColours).addBottleButton);  // 6 bottles
}

TEST(WaterSortLevels, LinesThatCannotBeBuiltFallBackToAnEarlierOne) {
  std::vector<LevelLine> lines = {{}, {}, {0, 0, 0, 0}, {1, 1, 1, 1, 2, 2, 2, 2}, LevelLine(56, 0), {0, 13, 1, 1}};
  struct Case {
    int level;
    int playedBottles;
    bool warned;
  };
  const Case cases[] = {
      {3, 4, false},  // a good line
      {4, 4, true},   // 56 ids would need 16 bottles: line 3 instead
      {5, 4, true},   // colour 13 is not in the table: line 3 (line 4 is skipped too)
      {40, 4, true},  // missing: the last usable line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const LevelPlan plan = PlanLevel(lines, c.level, kColours);
    EXPECT_EQ(plan.maxBottle, c.playedBottles);
    EXPECT_EQ(!plan.warning.empty(), c.warned);
  }
  const LevelPlan none = PlanLevel({}, 3, kColours);
  // With no lines at all a built-in board of two mixed and two empty bottles is played, and the
  // plan still carries a warning.
  EXPECT_EQ(BoardToText(none.bottles), "aabb|bbaa||");
  EXPECT_FALSE(none.warning.empty());
}

TEST(WaterSortLayout, PlacesRowsCentredByTheTable) {
  struct Row {
    float y;
    std::vector<float> xs;
  };
  struct Case {
    int count;
    float scale;
    std::vector<Row> rows;
  };
  // In two rows the upper one takes the extra bottle: 7 splits into 4 and 3. Each row is centred
  // on its own, so four bottles 150 apart run from -225 to 225. From 13 bottles on there are three
  // rows.
  const Case cases[] = {
      {2, 0.9f, {{0, {-75, 75}}}},
      {5, 0.9f, {{0, {-300, -150, 0, 150, 300}}}},
      {7, 0.9f, {{180, {-225, -75, 75, 225}}, {-180, {-150, 0, 150}}}},
      {10, 0.9f, {{180, {-300, -150, 0, 150, 300}}, {-180, {-300, -150, 0, 150, 300}}}},
      {11, 0.8f, {{180, {-300, -180, -60, 60, 180, 300}}, {-180, {-240, -120, 0, 120, 240}}}},
      {13, 0.73f, {{350, {-260, -130, 0, 130, 260}}, {50, {-260, -130, 0, 130, 260}}, {-250, {-130, 0, 130}}}},
      {14, 0.73f, {{350, {-260, -130, 0, 130, 260}}, {50, {-260, -130, 0, 130, 260}}, {-250, {-195, -65, 65, 195}}}},
      {15, 0.73f, {{350, {-260, -130, 0, 130, 260}}, {50, {-260, -130, 0, 130, 260}}, {-250, {-260, -130, 0, 130, 260}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Places come row by row from the top and left to right, so the position in the list is the
    // bottle's index.
    const std::vector<BottlePlace> places = LayoutFor(c.count);
    ASSERT_EQ(static_cast<int>(places.size()), c.count);
    size_t i = 0;
    for (const Row& row : c.rows)
      for (float x : row.xs) {
        ASSERT_LT(i, places.size());
        EXPECT_FLOAT_EQ(places[i].x, x) << "bottle " << i;
        EXPECT_FLOAT_EQ(places[i].y, row.y) << "bottle " << i;
        EXPECT_FLOAT_EQ(places[i].scale, c.scale);
        ++i;
      }
  }
  EXPECT_TRUE(LayoutFor(0).empty());
  EXPECT_TRUE(LayoutFor(16).empty());
}

TEST(WaterSortPourMotion, TiltPosesFlightsAndStreams) {
  EXPECT_EQ(TiltStatus(2, 4), -10);
  EXPECT_EQ(TiltStatus(1, 3), -4);
  EXPECT_EQ(TiltStatus(4, 4), -8);
  EXPECT_EQ(TiltStatus(1, 1), -1);
  EXPECT_EQ(TiltStatus(3, 2), 0);  // cannot happen: more poured than held
  EXPECT_EQ(TiltStatus(0, 2), 0);

  const FlightPlan right = PlanFlight(-300, 0, 150, 0, 5);
  EXPECT_FLOAT_EQ(right.x, 8);
  EXPECT_FLOAT_EQ(right.y, 180);
  EXPECT_FALSE(right.mirrored);
  // The flight runs from -300 to 8 and up 180, about 357 units, which at 2000 a second takes
  // roughly 0.18 s.
  EXPECT_FLOAT_EQ(right.seconds, std::hypot(308.0f, 180.0f) / 2000);
  const FlightPlan left = PlanFlight(-150, 50, -130, 50, 13);
  EXPECT_FLOAT_EQ(left.x, -40);
  EXPECT_FLOAT_EQ(left.y, 210);
  // This bottle stops at -40, to the right of its target at -130, so it pours mirrored; the first
  // one stopped to the left of its target.
  EXPECT_TRUE(left.mirrored);
  // 110 across and 160 up is about 194 units, or 0.097 s, which is raised to the minimum of 0.12.
  EXPECT_FLOAT_EQ(left.seconds, 0.12f);  // a short hop still takes the shortest flight
  EXPECT_FLOAT_EQ(StreamExtraLength(10), 0);
  EXPECT_FLOAT_EQ(StreamExtraLength(11), 30);
}

}  // namespace
}  // namespace twelve::watersort::test
