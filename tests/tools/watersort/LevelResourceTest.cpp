// The shipped level resource: enough lines, every one readable, within the 15 bottles and the colour
// table, growing in colours, and every level's board proven sortable under the pour rule.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "games/watersort/rules/LevelSetup.h"
#include "games/watersort/rules/LevelStore.h"
#include "tools/watersort/Solver.h"

namespace twelve::watersort::test {
namespace {

// Walks the levels in order, turning each line into bottles, comparing its colour count with the
// level before, then solving the board. The solver's moves are replayed on the same bottles, so a
// pass does not rest on the solver's word alone.
constexpr int kColourTable = 13;  // the scene's colour table

// A file that cannot be opened yields empty text, which the checks after parsing have to catch.
std::string ReadResource() {
  std::ifstream in(WATERSORT_LEVELS_FILE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A colour can only be sorted if its units fill whole bottles. The failure is added without
// returning, because fatal assertions need a void function.
int DistinctColours(const LevelLine& ids) {
  std::map<int, int> counts;
  for (int id : ids) ++counts[id];
  for (auto [id, n] : counts)
    if (n % kBottleCapacity != 0) ADD_FAILURE() << "colour " << id << " has " << n << " units";
  return static_cast<int>(counts.size());
}

TEST(WaterSortLevelResource, EveryLevelIsReadableAndSortable) {
  const LevelLoad load = ParseLevels(ReadResource());
  ASSERT_EQ(load.failedLine, -1) << load.error;
  ASSERT_GE(static_cast<int>(load.lines.size()), kLevelLines);

  int previousColours = 0;
  long boards = 0;
  for (int level = 0; level < kLevelLines; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelPlan plan = PlanLevel(load.lines, level, kColourTable);
    ASSERT_TRUE(plan.warning.empty()) << plan.warning;
    ASSERT_LE(plan.maxBottle, kMaxBottles);
    // The colour rules start at level 2; the first two levels are only planned and solved.
    if (level >= 2) {
      const int colours = DistinctColours(load.lines[level]);
      EXPECT_GE(colours, previousColours) << "fewer colours than the level before";
      // Each level gets two bottles more than it has colours.
      EXPECT_EQ(plan.maxBottle, colours + 2);
      previousColours = colours;
    }
    const SolveResult solved = Solve(plan.bottles);
    boards += solved.boardsSeen;
    ASSERT_TRUE(solved.moves.has_value()) << (solved.gaveUp ? "the solver gave up" : "no way to sort it");
    ASSERT_TRUE(Replays(plan.bottles, *solved.moves));
  }
  // This holds the last level's count: 15 - 2 = 13 colours, the whole colour table.
  EXPECT_EQ(previousColours, kMaxBottles - 2) << "the last levels fill all 15 bottles";
  RecordProperty("boards_searched", std::to_string(boards));
}

}  // namespace
}  // namespace twelve::watersort::test
