// The tutorial's two boards: each is one cell short of a full line through row 5, column 4.
#include <gtest/gtest.h>

#include "games/blockpuzzle/rules/Lines.h"
#include "games/blockpuzzle/rules/PieceCatalog.h"
#include "games/blockpuzzle/rules/Placement.h"
#include "games/blockpuzzle/rules/Tutorial.h"

namespace twelve::blockpuzzle {
namespace {

// Step 0 prefills row 5 and step 1 column 4, both leaving the same gap. Nine filled cells plus the
// gap make one line of ten, so the single cell completes exactly that line and no crossing one.
TEST(TutorialTest, EachStepsBoardIsCompletedByTheSingleCellAtTheGap) {
  struct Case {
    int step;
    LineKind kind;
    int index;
  } cases[] = {{0, LineKind::Row, 5}, {1, LineKind::Column, 4}};
  const PieceShape& single = PieceCatalog::Default().Get({0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Board board;
    ApplyTutorialBoard(board, c.step);
    EXPECT_EQ(board.FilledCount(), 9);
    EXPECT_TRUE(board.IsEmpty(kTutorialCell));
    // The cell sampled is the start of the prefilled line, (5, 0) or (0, 4), which is never the
    // gap.
    EXPECT_EQ(board.SpriteAt(c.kind == LineKind::Row ? 5 : 0, c.kind == LineKind::Row ? 0 : 4), kTutorialSprite);
    EXPECT_TRUE(FindFullLines(board).empty());
    Place(board, single.objectBlocksids, kTutorialCell, 0);
    std::vector<FullLine> lines = FindFullLines(board);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, c.kind);
    EXPECT_EQ(lines[0].index, c.index);
  }
}

TEST(TutorialTest, OnlyTheGapTakesAPieceWhileTheTutorialRuns) {
  EXPECT_TRUE(TutorialAccepts(0, kTutorialCell));
  EXPECT_FALSE(TutorialAccepts(0, {5, 5}));
  EXPECT_FALSE(TutorialAccepts(1, {0, 0}));
  // From step 2 the restriction is gone and there is nothing to prefill.
  EXPECT_TRUE(TutorialAccepts(2, {0, 0}));
  EXPECT_TRUE(TutorialPrefill(2).empty());
  // A negative stored step counts as the first one.
  EXPECT_EQ(TutorialStep(-4), 0);
}

}  // namespace
}  // namespace twelve::blockpuzzle
