// The blocking rule on current positions, the tutorial's own rule, the tray's insertion and triples,
// the loss at seven and the win.
#include <gtest/gtest.h>

#include "tests/games/tilematch/Fixtures.h"

namespace twelve::tilematch::test {
namespace {

// Deals small hand-made levels into a TileMatch and checks which tiles can be picked and what a
// pick does to the tray. Deal turns tile specs into a level and an icon list, starts the game and
// refreshes the pickable flags; ids then run layer by layer, and by position inside a layer. Tests
// choose the tutorial or the normal rule through data.TutDone, which the game shares. TrayTest
// reuses the dealing and compares trays as strings of letters.
class BoardTest : public ::testing::Test {
 protected:
  void Deal(const std::vector<TileSpec>& tiles) {
    std::vector<int> icons;
    level = LevelOf(tiles, icons);
    game.Start(level, icons);
    game.CheckPickable();
  }
  bool Pickable(int id) const { return game.TileAt(id).pickable; }

  // Declared before the game, which is built from it: members are initialised in declaration
  // order.
  DataGame data;
  TileMatch game{data};
  LevelInfo level;
};

TEST_F(BoardTest, AnUpperTileCoversWithinLessThanHundredBoardUnitsOnBothAxes) {
  data.TutDone = true;
  struct Case {
    const char* name;
    int dx, dy;  // the upper tile's offset in map units
    bool covered;
  };
  // Map units grow by about 1.18 on the board: 84 gives 99.1, under 100 and covered, while 85
  // gives 100.3 and is free. Being clear on one axis is enough.
  const Case cases[] = {
      {"same place", 0, 0, true},
      {"half a cell across both axes (59 board units)", 50, 50, true},
      {"84 map units is 99.1 board units", 84, 0, true},
      {"85 map units is 100.3 board units", 85, 0, false},
      {"a whole cell to the side", 100, 0, false},
      {"a whole cell up", 0, -100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal({{0, 0, 0, 'A'}, {1, c.dx, c.dy, 'B'}});
    EXPECT_EQ(Pickable(0), !c.covered);
    EXPECT_TRUE(Pickable(1));
  }
}

TEST_F(BoardTest, TilesOfOneLayerAndPickedTilesNeverCover) {
  data.TutDone = true;
  // A and B overlap, 10 map units apart in one layer, yet it is C that blocks them; D lies too far
  // off to cover any of the others.
  Deal({{0, 0, 0, 'A'}, {0, 10, 0, 'B'}, {1, 0, 0, 'C'}, {2, 500, 500, 'D'}});
  EXPECT_FALSE(Pickable(0));
  EXPECT_FALSE(Pickable(1));
  // Pick refreshes the flags itself, so no CheckPickable call follows.
  game.Pick(2);
  EXPECT_TRUE(Pickable(0)) << "the tile in the tray no longer covers its old place";
  EXPECT_TRUE(Pickable(1));
}

TEST_F(BoardTest, CoveringUsesWhereTilesStandNowNotWhereTheyWillLand) {
  data.TutDone = true;
  Deal({{0, 0, 0, 'A'}, {0, 300, 0, 'B'}, {1, 300, 0, 'C'}});
  EXPECT_TRUE(Pickable(0));
  EXPECT_FALSE(Pickable(1));
  // Every tile still at the board's centre, as at the start of the entrance.
  for (int id = 0; id < 3; ++id) game.SetCurrentPosition(id, {0, 0});
  // C now stands over A as well, so A loses the pickable flag it had at its landing place.
  game.CheckPickable();
  EXPECT_FALSE(Pickable(0));
  EXPECT_FALSE(Pickable(1));
  EXPECT_TRUE(Pickable(2));
}

TEST_F(BoardTest, DuringTheTutorialOnlyLayerOnesFirstIconCountsCoveredOrNot) {
  data.TutDone = false;
  Deal({{0, 0, 0, 'A'}, {1, 0, 0, 'A'}, {1, 200, 0, 'B'}, {2, 0, 0, 'C'}, {1, 400, 0, 'A'}, {1, 600, 0, 'A'}});
  // Layer 1 is sorted by x: A(0), B(200), A(400), A(600) -> ids 1..4; layer 2's C is id 5.
  EXPECT_FALSE(Pickable(0));
  EXPECT_TRUE(Pickable(1)) << "covered by C, pickable all the same";
  EXPECT_FALSE(Pickable(2));
  EXPECT_FALSE(Pickable(5)) << "uncovered but not the tutorial's icon";
  EXPECT_EQ(game.GetAvailTutTile(), 1);
  EXPECT_FALSE(game.Pick(1).tutorialFinished);
  EXPECT_FALSE(game.Pick(3).tutorialFinished);
  // This A completes the triple, which ends the tutorial and sets TutDone, so the checks below
  // follow the normal rule.
  const PickReport last = game.Pick(4);
  EXPECT_TRUE(last.tutorialFinished);
  EXPECT_TRUE(data.TutDone);
  EXPECT_EQ(last.cleared.size(), 1u);
  EXPECT_TRUE(Pickable(5)) << "the covering rule applies now";
  EXPECT_TRUE(Pickable(2));
  EXPECT_FALSE(Pickable(0)) << "C still covers the bottom A";
}

class TrayTest : public BoardTest {
 protected:
  // Without this the tutorial rule would limit the picks to one icon.
  void SetUp() override { data.TutDone = true; }
  // Deals a row holding these icons, picks `before` one after the other, then `pick`.
  PickReport PickAfter(const std::string& board, const std::string& before, char pick) {
    Deal(Row(board));
    for (char c : before) game.Pick(FirstOnBoard(game, c));
    return game.Pick(FirstOnBoard(game, pick));
  }
  std::string Tray() const { return Letters(game, game.TraySlots()); }
};

TEST_F(TrayTest, InsertsAfterTheRightmostEqualIconAndClearsTheLeftmostTriple) {
  struct Case {
    const char* name;
    std::string before;
    char pick;
    std::string trayBefore, trayAfter;
    int triples;
  };
  const Case cases[] = {
      {"a new icon goes to the end", "AB", 'C', "ABC", "ABC", 0},
      {"after the rightmost equal, not at the end", "AB", 'A', "AAB", "AAB", 0},
      {"the third of a kind clears, the rest close up", "ABB", 'B', "ABBB", "A", 0 + 1},
      {"a triple in the middle", "ABBCD", 'B', "ABBBCD", "ACD", 1},
      {"six tiles and a triple: play goes on", "AABBCC", 'A', "AAABBCC", "BBCC", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PickReport r = PickAfter("AAAAAABBBBBBCCCCCCDDDEEEFFFGGGHHH", c.before, c.pick);
    ASSERT_TRUE(r.accepted);
    // The report's trayBefore has the new tile in but the triple not yet out: ABB plus B gives
    // ABBB, and the tray then ends as A.
    EXPECT_EQ(Letters(game, r.trayBefore), c.trayBefore);
    EXPECT_EQ(Tray(), c.trayAfter);
    // The cleared list has one entry per triple, not per tile.
    EXPECT_EQ(static_cast<int>(r.cleared.size()), c.triples);
    EXPECT_EQ(Letters(game, game.PickOrder()).size(), c.trayAfter.size()) << "both lists hold the tray's tiles";
    EXPECT_FALSE(r.lost);
    EXPECT_EQ(game.Status(), GameStatus::PLAYING);
  }
}

TEST_F(TrayTest, TheSeventhTileWithoutATripleLosesAndLaterPicksDoNothing) {
  const PickReport r = PickAfter("ABCDEFGABC", "ABCDEF", 'G');
  EXPECT_TRUE(r.lost);
  EXPECT_EQ(game.Status(), GameStatus::GAMEOVER);
  EXPECT_EQ(Tray(), "ABCDEFG");
  // A second A is still on the board, so the refusal comes from the ended game and not from a
  // missing tile.
  const PickReport late = game.Pick(FirstOnBoard(game, 'A'));
  EXPECT_FALSE(late.accepted) << "a pick during the lose wait";
  EXPECT_EQ(Tray(), "ABCDEFG");
}

TEST_F(TrayTest, ClearingTheLastTripleWinsAndCountsProgressOverTheDealtTiles) {
  Deal(Row("AAABBB"));
  game.Pick(0);
  game.Pick(1);
  PickReport r = game.Pick(2);
  EXPECT_FALSE(r.won);
  EXPECT_FLOAT_EQ(game.Progress(), 0.5f);
  game.Pick(3);
  game.Pick(4);
  r = game.Pick(5);
  EXPECT_TRUE(r.won);
  // Winning and losing share this status; the report's won and lost flags tell them apart.
  EXPECT_EQ(game.Status(), GameStatus::GAMEOVER);
  EXPECT_FLOAT_EQ(game.Progress(), 1.0f);
  EXPECT_FALSE(game.Pick(5).accepted) << "a cleared tile is gone";
}

}  // namespace
}  // namespace twelve::tilematch::test
