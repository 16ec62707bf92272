// The first-time tutorial's two boards, and the guided help mode when the scene carries it.
#include "games/blockpuzzle/rules/Tutorial.h"
#include "games/blockpuzzle/scene/ClassicHelp_Gameplay.h"
#include "tests/games/blockpuzzle/scene/BlockPuzzleSceneFixture.h"

namespace twelve::blockpuzzle::test {
namespace {

// Plays the two guided introductions by dropping pieces from tray slots and watching which hints,
// cells and pieces follow. The tutorial keeps its step in Game()->Tutorial and in the
// TutorialBlock preference. The help mode runs only with gHelpModeInScene set before the scene
// opens, and reports itself through isHelpRunning. Both complete a row first and a column second,
// and the ordinary tray deal comes after that.
class TutorialAndHelpTest : public BlockPuzzleSceneTest {};

TEST_F(TutorialAndHelpTest, TheTwoStepsCompleteARowThenAColumnAndThenTheTrayDealsThree) {
  OpenScene();
  ASSERT_EQ(Game()->Tutorial, 0);
  EXPECT_TRUE(Shown("ObjectTutorial"));
  EXPECT_TRUE(Shown("Tutorial0"));
  // The only gap is column 4, so the drop at (5, 4) completes the row, and it is the one place
  // this step accepts.
  EXPECT_EQ(Rows()[5], "####.#####");
  EXPECT_EQ(PieceName(1), "Single(Clone)");
  EXPECT_EQ(PieceName(0), "");

  // Anywhere but the gap the piece goes back, though it would fit.
  Drop(1, 0, 0);
  EXPECT_FALSE(Cell(0, 0)->isFilled);
  EXPECT_EQ(PieceName(1), "Single(Clone)");

  Drop(1, 5, 4);
  EXPECT_EQ(Game()->Tutorial, 1);
  EXPECT_EQ(Prefs::GetInt("TutorialBlock", 0), 1);
  EXPECT_EQ(Game()->Score, 10);
  EXPECT_TRUE(Shown("Tutorial1"));
  // Row 5 has been cleared and column 4 now stands filled except where the two cross, so the same
  // drop at (5, 4) completes the column and brings the score from 10 to 20.
  for (int r = 0; r < 10; ++r) EXPECT_EQ(Cell(r, 4)->isFilled, r != 5) << r;
  EXPECT_EQ(PieceName(1), "Single(Clone)") << "the next tutorial piece";

  Drop(1, 5, 4);
  EXPECT_EQ(Game()->Tutorial, 2);
  EXPECT_EQ(Prefs::GetInt("TutorialBlock", 0), 2);
  EXPECT_EQ(Game()->Score, 20);
  EXPECT_FALSE(Shown("ObjectTutorial"));
  EXPECT_EQ(Board()->Model().FilledCount(), 0);
  harness->Seconds(0.5);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceName(k), "") << "slot " << k;
  Shot("fresh-board");
}

TEST_F(TutorialAndHelpTest, TheHelpModeLightsItsRowThenItsColumnAndThenPlayDealsAgain) {
  gHelpModeInScene = true;
  std::vector<std::string> rows = EmptyRows();
  // Row 2 lacks only column 1, which is where the single piece from slot 0 goes.
  rows[2] = "0.00000000";
  StoreGame(rows, 0, {"Single(Clone)", "Square2(Clone)", "Square2(Clone)"});
  OpenPlaying(1.5);
  ASSERT_EQ(Keeper()->isHelpRunning, 1);
  EXPECT_TRUE(Shown("txt-help1"));
  EXPECT_TRUE(Cell(2, 5)->colliderEnabled);
  EXPECT_FALSE(Cell(3, 1)->colliderEnabled) << "only the lit row takes a piece";
  EXPECT_TRUE(Shown("img-hand"));

  // A drag hides the hand; the drop completes the row.
  Hold(0, 2, 1);
  EXPECT_FALSE(Shown("img-hand"));
  Release();
  harness->Seconds(0.2);
  EXPECT_TRUE(Shown("txt-help3"));
  EXPECT_EQ(PieceName(1), "Square2(Clone)") << "the tray does not deal while the help runs";
  harness->Seconds(1.5);
  EXPECT_TRUE(Shown("txt-help4"));
  EXPECT_TRUE(Cell(5, 2)->colliderEnabled);
  EXPECT_FALSE(Cell(2, 1)->colliderEnabled);
  ASSERT_EQ(PieceName(2), "Single(Clone)") << "the column phase has its piece";

  // Fill column 2 but for one cell, then complete it.
  for (int r = 0; r < 10; ++r)
    if (r != 1) {
      // The cells are filled directly in the board's data, without using up pieces, so the single
      // piece from slot 2 can finish column 2 at row 1.
      BlockData* d = Cell(r, 2);
      d->isFilled = true;
      d->spriteId = 0;
    }
  Drop(2, 1, 2);
  EXPECT_TRUE(Shown("txt-help5"));
  harness->Seconds(1.2);
  EXPECT_EQ(Keeper()->isHelpRunning, 0);
  for (int k = 0; k < 3; ++k)
    if (Tray()->PieceIn(k)) Destroy(Tray()->PieceIn(k)->gameObject());
  // A destroyed object may last until the end of the frame, so one frame passes before the tray is
  // asked to deal into empty slots.
  harness->Frames(1);
  Tray()->OnPlacingBlock();
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceName(k), "") << "slot " << k;
}

}  // namespace
}  // namespace twelve::blockpuzzle::test
