// A game played to its end: the single-fit hint, the game over with its grey-out, the result popup,
// replay and home; the new-game buttons; the bomb.
#include "games/blockpuzzle/scene/ResultBlockPuzzle.h"
#include "shell/GrayScaleObject.h"
#include "shell/SettingController.h"
#include "platform/core/Time.h"
#include "tests/games/blockpuzzle/scene/BlockPuzzleSceneFixture.h"

namespace twelve::blockpuzzle::test {
namespace {

class PlayThroughTest : public BlockPuzzleSceneTest {
 protected:
  // A full board but for a 2x2 gap at the top left and single holes that keep every line open and
  // take no square.
  static std::vector<std::string> OneSquareGap() {
    // Digits are sprite ids and dots are empty cells, as StoreGame reads them.
    std::vector<std::string> rows(10, "1010101010");
    // The diagonal holes keep rows and columns 2 to 9 open.
    for (int r = 2; r < 10; ++r) rows[r][r] = '.';
    // Column 7 stays empty in rows 0 and 1, so filling the 2x2 gap completes neither row.
    rows[0] = "..10101.10";
    rows[1] = "..01010.01";
    // These two holes keep columns 0 and 1 open once the square fills their top cells. Without
    // them the drop would clear lines, and the tests could not expect 4 points and a lost game.
    rows[9][0] = rows[9][1] = '.';
    return rows;
  }
};

TEST_F(PlayThroughTest, TheLastFittingPlacementIsShownThenTheGameEndsInTheResultPopup) {
  std::vector<std::string> rows = OneSquareGap();
  // A best above the final 124 keeps this game from counting as a new record.
  Prefs::SetInt("bestscore_classic", 500);
  StoreGame(rows, 120, {"Square3(Clone)", "Square2(Clone)", ""});
  OpenPlaying();
  // The square of three fits nowhere: greyed; the 2x2 fits once: its cells show the hint.
  Image* bigCell = Tray()->PieceIn(0)->Cells().front();
  EXPECT_EQ(bigCell->color, Game()->blockColorHint);
  EXPECT_EQ(Tray()->PieceIn(1)->Cells().front()->color, Game()->blockColorFill);
  EXPECT_EQ(Cell(0, 0)->block->sprite, Game()->BlockHint);
  EXPECT_NEAR(Cell(1, 1)->block->color.a, 0.8f, 1e-4);
  // The hint only changes how the cell is drawn; to the rules it is still empty.
  EXPECT_FALSE(Cell(0, 0)->isFilled);
  // The square does not fit around (4, 4), so releasing it there sends it back to slot 1, where
  // the next drop picks it up.
  Hold(1, 4, 4);
  Shot("single-fit-hint");
  Release();
  harness->Seconds(0.3);

  // Four cells and no line turn 120 into 124. Only the square of three is left, and it fits
  // nowhere, which ends the game.
  Drop(1, 0, 0);
  EXPECT_TRUE(Game()->IsEndGame);
  // The default "x" tells a stored empty string apart from a missing key.
  EXPECT_EQ(Prefs::GetString("GameData0", "x"), "") << "a lost game is not resumed";
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("PopupResult"); }, 5));
  harness->Seconds(0.4);
  EXPECT_EQ(Game()->PopupResult->TextScore->text, "124");
  EXPECT_EQ(Game()->PopupResult->TextBestScore->text, "500");
  int grey = 0;
  // Exactly one grey-out component is expected per filled cell, so empty cells must have none.
  for (BlockData& d : Board()->BlockList) grey += d.block->gameObject()->GetComponent<GrayScaleObject>() != nullptr;
  EXPECT_EQ(grey, Board()->Model().FilledCount());
  EXPECT_FALSE(Shown("ParticleResult")) << "no new best";
  Shot("result-popup");

  // Input is ignored now; replay brings a new game.
  InputSystem::PointerDown(kFinger, SlotPoint(0));
  harness->Frames(1);
  EXPECT_FALSE(Game()->blockSelected);
  InputSystem::PointerUp(kFinger, SlotPoint(0));
  ASSERT_TRUE(harness->Tap("CanvasPopup/PopupResult/Panel/ButtonReplay"));
  // This wait must stay short: the board is already reset, but the check below needs the tray to
  // be still empty.
  harness->Seconds(0.2);
  EXPECT_FALSE(Game()->IsEndGame);
  EXPECT_EQ(Board()->Model().FilledCount(), 0);
  EXPECT_EQ(Game()->txtScore->text, "0");
  for (BlockData& d : Board()->BlockList) {
    EXPECT_EQ(d.block->color, Board()->blockColor) << d.rowId << "," << d.columnId;
  }
  EXPECT_EQ(PieceName(0), "") << "the new tray comes a moment later";
  harness->Seconds(0.5);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceName(k), "") << "slot " << k;
  harness->Seconds(0.5);
  EXPECT_FALSE(Shown("PopupResult"));
  EXPECT_EQ(analytics->Names().back(), "Play_BlockPuzzle");
}

TEST_F(PlayThroughTest, ANewBestEndsWithTheVictoryAndItsConfettiAndHomeLeavesTheScene) {
  StoreGame(OneSquareGap(), 120, {"Square2(Clone)", "", ""});
  OpenPlaying();
  Drop(0, 0, 0);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("PopupResult"); }, 5));
  // 120 plus the four cells of the square, stored by the time the popup shows.
  EXPECT_EQ(Prefs::GetInt("bestscore_classic", 0), 124);
  EXPECT_TRUE(Shown("ParticleResult"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("CanvasPopup/PopupResult/Panel/ButtonHome"));
  ASSERT_TRUE(harness->RunUntil([this] { return harness->ActiveScene() == "Home"; }, 5));
}

TEST_F(PlayThroughTest, ARestoredTrayThatFitsNowhereEndsTheGameAtOnce) {
  // The widest run of free cells in a row is two, so neither the square of three nor the five-cell
  // bar has a place. No drop is made; the check on opening has to find this.
  StoreGame(OneSquareGap(), 7, {"Square3(Clone)", "Penta-H(Clone)", ""});
  OpenPlaying();
  EXPECT_TRUE(Game()->IsEndGame);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("PopupResult"); }, 5));
}

TEST_F(PlayThroughTest, RestartFromThePauseDealsANewGameAndTheSettingsPopupLeavesDoubleSpeed) {
  StoreGame(EmptyRows(), 30, {"Single(Clone)", "", ""});
  OpenPlaying();
  // The drop leaves a filled cell and a raised score, so the restart has something to reset.
  Drop(0, 4, 4);
  ASSERT_TRUE(harness->Tap("ButtonPause"));
  ASSERT_TRUE(harness->Tap("CanvasPopup/PopupPause/Panel/ButtonRestart"));
  harness->Frames(2);
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_FALSE(Game()->IsPause);
  EXPECT_EQ(Game()->Score, 0);
  EXPECT_FALSE(Cell(4, 4)->isFilled);
  harness->Seconds(0.6);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceName(k), "") << "slot " << k;

  ASSERT_TRUE(harness->Tap("ButtonSetting"));
  EXPECT_EQ(Time::timeScale(), 1);
  SettingController::Instance->OnButtonBack();
  harness->Seconds(1);
  EXPECT_EQ(Time::timeScale(), 2);
  // The time scale is static and outlives this test's scene, so it is set back for whatever runs
  // next.
  Time::SetTimeScale(1);
}

TEST_F(PlayThroughTest, TheBombEmptiesTheBoardOnceTheGaugeIsFull) {
  std::vector<std::string> rows = EmptyRows();
  rows[0] = "11111.....";
  rows[3] = "2.........";
  StoreGame(rows, 0, {"Single(Clone)", "", ""});
  OpenPlaying();
  // The six stored cells plus this one make the seven counted below, and the drop itself scores 1.
  Drop(0, 5, 5);
  ASSERT_TRUE(Shown("btnUndo"));
  ASSERT_TRUE(harness->Tap("ButtonBomb"));
  // The refused bomb gets the same four seconds as the working one, so a delayed clear would not
  // go unnoticed.
  harness->Seconds(4);
  EXPECT_EQ(Board()->Model().FilledCount(), 7) << "a gauge below ten does nothing";
  GameBlockPuzzle::totalDiamond = GameBlockPuzzle::kMaxDiamonds;
  // Assigning the static counter does not redraw its label, so that is done by hand.
  Game()->ShowDiamondCount();
  ASSERT_TRUE(harness->Tap("ButtonBomb"));
  harness->Seconds(4);
  EXPECT_EQ(Board()->Model().FilledCount(), 0);
  // One point from the drop and one for each of the seven cells the bomb emptied.
  EXPECT_EQ(Game()->Score, 1 + 7);
  EXPECT_EQ(GameBlockPuzzle::totalDiamond, 0);
  EXPECT_EQ(harness->Find("CountDiamond")->GetComponent<Text>()->text, "0/10");
  // Without a filled cell the bomb scores nothing.
  Game()->UseBomb();
  harness->Seconds(4);
  EXPECT_EQ(Game()->Score, 8);
}

}  // namespace
}  // namespace twelve::blockpuzzle::test
