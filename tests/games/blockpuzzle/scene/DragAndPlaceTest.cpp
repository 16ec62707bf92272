// Picking a piece, its drag preview and line highlight, dropping it, line clears and their score.
#include "tests/games/blockpuzzle/scene/BlockPuzzleSceneFixture.h"

namespace twelve::blockpuzzle::test {
namespace {

class DragAndPlaceTest : public BlockPuzzleSceneTest {};

TEST_F(DragAndPlaceTest, APreviewShowsTheTargetCellsAndTheRowThePieceWouldComplete) {
  std::vector<std::string> rows = EmptyRows();
  rows[9] = "1111..1111";
  StoreGame(rows, 0, {"Duo-H(Clone)", "Square3(Clone)", "Single(Clone)"});
  OpenPlaying();
  Hold(0, 9, 4);
  Image* target = Cell(9, 4)->block.get();
  EXPECT_EQ(target->sprite, Game()->BlockHint);
  EXPECT_EQ(Game()->hintColorBlocks.size(), 2u);
  ASSERT_EQ(Game()->BlocksHint.size(), 1u);
  EXPECT_EQ(Game()->BlocksHint[0].size(), 8u);  // row 9 without the piece's own two cells
  // The rest of the row takes the held piece's colour for the moment.
  SpritePtr pieceColour = Game()->HeldPiece()->ObjectDetails.ColliderObject->sprite;
  EXPECT_EQ(Cell(9, 0)->block->sprite, pieceColour);
  Shot("drag-preview");

  // Over a spot where a target cell is filled: no preview, no highlight, and the row looks as it was.
  InputSystem::PointerMove(kFinger, {fingerAt.x + 64 * 2, fingerAt.y});
  harness->Frames(2);
  EXPECT_TRUE(Game()->hintColorBlocks.empty());
  EXPECT_TRUE(Game()->BlocksHint.empty());
  EXPECT_EQ(Cell(9, 0)->block->sprite, Cell(9, 0)->currentSprite);
  Release();
  harness->Seconds(0.3);
  EXPECT_EQ(PieceName(0), "Duo-H(Clone)") << "a drop that does not fit sends the piece back";
  EXPECT_EQ(Game()->Score, 0);
}

TEST_F(DragAndPlaceTest, AFittingDropFillsTheCellsAndScoresTheirCount) {
  StoreGame(EmptyRows(), 10, {"L-A(Clone)", "Square3(Clone)", "Single(Clone)"});
  OpenPlaying();
  Drop(0, 2, 2);
  EXPECT_EQ(Rows()[2], "..#.......");
  EXPECT_EQ(Rows()[4], "..##......");
  EXPECT_EQ(Game()->Score, 14);
  EXPECT_EQ(PieceName(0), "");
  EXPECT_FALSE(Shown("txtScoreAdd")) << "a move without a line shows no gain";
  // The move is stored: the cells with the piece's colour and the tray without the piece.
  XmlDocument stored;
  ASSERT_TRUE(stored.Parse(Prefs::GetString("GameData0", "")));
  EXPECT_STREQ(SavedGameDocument::FindCell(stored, 4, 3).child("sprite").attribute("id").value(), "0");
  EXPECT_EQ(SavedGameDocument::TrayName(stored, 0), "");
  EXPECT_EQ(SavedGameDocument::TrayName(stored, 1), "Square3(Clone)");

  // Partly off the board: back to the tray.
  Drop(1, 8, 8);
  EXPECT_EQ(PieceName(1), "Square3(Clone)");
}

TEST_F(DragAndPlaceTest, ARowAndAColumnAtOnceScoreThirtyAndClearTheCrossingCellTwice) {
  std::vector<std::string> rows = EmptyRows();
  for (int r = 0; r < 10; ++r)
    if (r != 5) rows[r][4] = '3';
  rows[5] = "2222.22222";
  StoreGame(rows, 0, {"Single(Clone)", "Square3(Clone)", "Square3(Clone)"});
  OpenPlaying();
  Drop(0, 5, 4);
  EXPECT_EQ(Game()->Score, 30);
  EXPECT_EQ(Board()->Model().FilledCount(), 0);
  int copies = 0;
  harness->Find("EffectLayer")->ForEachInTree([&](GameObject* g) { copies += g->name == "sampleBlock(Clone)"; });
  EXPECT_EQ(copies, 20);
  EXPECT_EQ(Game()->txtScoreAdd->text, "+30");
  EXPECT_EQ(Prefs::GetInt("bestscore_classic", 0), 30) << "a new best is stored at once";
  EXPECT_EQ(GameBlockPuzzle::totalDiamond, 1);
}

TEST_F(DragAndPlaceTest, ATripleClearScoresSixtyAndAQuickSecondDropKeepsItsBlocks) {
  std::vector<std::string> rows = EmptyRows();
  rows[7] = "444444444.";
  rows[8] = "555555555.";
  rows[9] = "666666666.";
  StoreGame(rows, 40, {"Trio-V(Clone)", "Single(Clone)", "Duo-V(Clone)"});
  OpenPlaying();
  Hold(0, 7, 9);
  Release();
  harness->Seconds(0.35);
  Shot("triple-clear");
  // The cleared cells are empty at once: a second drop at once is neither counted again nor undone.
  EXPECT_EQ(Board()->Model().FilledCount(), 0);
  Hold(2, 8, 9);
  Release();
  harness->Seconds(1.5);
  EXPECT_TRUE(Cell(8, 9)->isFilled);
  EXPECT_TRUE(Cell(9, 9)->isFilled);
  EXPECT_EQ(Game()->Score, 40 + 60 + 2);
  EXPECT_EQ(Game()->txtScore->text, "102");
}

TEST_F(DragAndPlaceTest, ThePressIsIgnoredWhilePausedAndResumeLetsPlayGoOn) {
  StoreGame(EmptyRows(), 0, {"Single(Clone)", "Single(Clone)", "Single(Clone)"});
  OpenPlaying();
  ASSERT_TRUE(harness->Tap("ButtonPause"));
  ASSERT_TRUE(Shown("PopupPause"));
  harness->Seconds(0.3);
  Shot("pause");
  InputSystem::PointerDown(kFinger, SlotPoint(0));
  harness->Frames(1);
  EXPECT_FALSE(Game()->blockSelected);
  InputSystem::PointerUp(kFinger, SlotPoint(0));
  harness->Frames(1);
  ASSERT_TRUE(harness->Tap("CanvasPopup/PopupPause/Panel/ButtonResume"));
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_FALSE(Game()->IsPause);
  Drop(0, 0, 0);
  EXPECT_TRUE(Cell(0, 0)->isFilled);
}

}  // namespace
}  // namespace twelve::blockpuzzle::test
