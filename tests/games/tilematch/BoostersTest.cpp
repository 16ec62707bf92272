// The three boosters with their refusals, the revive and the stocks they spend.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/games/tilematch/Fixtures.h"

namespace twelve::tilematch::test {
namespace {

// Plays a few picks on a dealt board, uses a booster or the revive, and checks the tray, the
// board's icons and the stocks afterwards. DealAndPick sets up the position and asserts that each
// pick is accepted; Tray and BoardIcons give views that can be compared before and after. The game
// works on the shared DataGame, so a test sets stocks there first and reads the cost there later.
class BoostersTest : public ::testing::Test {
 protected:
  void SetUp() override { data.TutDone = true; }
  void DealAndPick(const std::vector<TileSpec>& tiles, const std::string& picks) {
    std::vector<int> icons;
    LevelInfo level = LevelOf(tiles, icons);
    game.Start(level, icons);
    game.CheckPickable();
    for (char c : picks) ASSERT_TRUE(game.Pick(FirstOnBoard(game, c)).accepted) << c;
  }
  std::string Tray() const { return Letters(game, game.TraySlots()); }
  std::map<int, int> BoardIcons() const {
    std::map<int, int> counts;
    for (int id : game.GetAllFreePickTile()) ++counts[game.TileAt(id).icon];
    return counts;
  }

  DataGame data;
  TileMatch game{data};
  // The fixed seed, with a new fixture for each test, makes the shuffles the same on every run.
  common::SeededRandom rng{5};
};

TEST_F(BoostersTest, UndoTakesBackTheLatestPickNotTheRightmostSlot) {
  DealAndPick(Row("ABAABBCCC"), "ABA");  // tray A A B; the latest pick is the second A
  int back = -1;
  EXPECT_EQ(game.Undo(&back), BoosterOutcome::Done);
  // Taking the rightmost slot instead would remove B and leave AA.
  EXPECT_EQ(Tray(), "AB");
  EXPECT_EQ(game.TileAt(back).icon, 0);
  EXPECT_FALSE(game.TileAt(back).picked);
  EXPECT_EQ(data.NumUndo, 4);
}

TEST_F(BoostersTest, EachBoosterRefusesWithoutCostAndAnEmptyStockOpensTheGift) {
  struct Case {
    const char* name;
    std::string board, picks;
    int stock;
    bool over;  // the level has ended (lose or win wait)
    char booster;
    BoosterOutcome outcome;
  };
  // The first two rows differ in stock alone: at 0 the gift comes before the check for an empty
  // tray. Help with ABCDEF is refused because there is no pair, and the two tiles a triple needs
  // do not fit in the one slot left before seven.
  const Case cases[] = {
      {"undo with an empty tray", "AAABBB", "", 3, false, 'U', BoosterOutcome::Refused},
      {"undo at 0 opens the gift even with an empty tray", "AAABBB", "", 0, false, 'U', BoosterOutcome::ShowGift},
      {"undo during the lose wait", "ABCDEFGAAA", "ABCDEFG", 5, true, 'U', BoosterOutcome::Refused},
      {"help with six tiles and no pair", "ABCDEFAAA", "ABCDEF", 5, false, 'H', BoosterOutcome::Refused},
      {"help at 0", "AAABBB", "A", 0, false, 'H', BoosterOutcome::ShowGift},
      {"refresh at 0", "AAABBB", "", 0, false, 'R', BoosterOutcome::ShowGift},
      {"refresh during the lose wait", "ABCDEFGAAA", "ABCDEFG", 5, true, 'R', BoosterOutcome::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three stocks get the same value, so a cost charged to the wrong booster shows up too.
    data.NumUndo = data.NumHelp = data.NumRefresh = c.stock;
    DealAndPick(Row(c.board), c.picks);
    ASSERT_EQ(game.Status() == GameStatus::GAMEOVER, c.over);
    const std::string trayBefore = Tray();
    const std::map<int, int> boardBefore = BoardIcons();
    // Starts as an outcome no case expects, so a letter that runs no booster fails.
    BoosterOutcome got = BoosterOutcome::Done;
    if (c.booster == 'U') got = game.Undo();
    if (c.booster == 'H') got = game.Help().outcome;
    if (c.booster == 'R') got = game.RefreshBoard(true, rng);
    EXPECT_EQ(got, c.outcome);
    EXPECT_EQ(Tray(), trayBefore);
    EXPECT_EQ(BoardIcons(), boardBefore);
    EXPECT_EQ(data.NumUndo, c.stock);
    EXPECT_EQ(data.NumHelp, c.stock);
    EXPECT_EQ(data.NumRefresh, c.stock);
  }
}

TEST_F(BoostersTest, HelpBringsWhatCompletesATripleEvenFromUnderOtherTiles) {
  struct Case {
    const char* name;
    std::string picks;
    std::string trayAfter;
    int brought;
  };
  // BCDEF has no pair, so slot 0's B is completed: two more make seven tiles, and BBB clears to
  // leave CDEF.
  const Case cases[] = {
      {"a pair in the tray takes one more", "AAB", "B", 1},
      {"no pair: two of slot 0's icon", "BCDE", "CDE", 2},
      {"five tiles and no pair: two still fit", "BCDEF", "CDEF", 2},
      {"an empty tray: the last board tile and two of its kind", "", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.NumHelp = 5;
    // Layer 0: a row; layer 1 covers the first A and the first B.
    std::vector<TileSpec> tiles = Row("AAABBBCCCDDDEEEFFFGGG");
    tiles.push_back({1, 0, 0, 'G'});
    tiles.push_back({1, 300, 0, 'G'});
    tiles.push_back({1, 600, 0, 'G'});
    // The picks AAB use up the two uncovered As, so Help has to fetch the covered one.
    DealAndPick(tiles, c.picks);
    const HelpReport r = game.Help();
    EXPECT_EQ(r.outcome, BoosterOutcome::Done);
    EXPECT_EQ(static_cast<int>(r.tiles.size()), c.brought);
    EXPECT_EQ(Tray(), c.trayAfter);
    // One use costs one, however many tiles it brought.
    EXPECT_EQ(data.NumHelp, 4);
  }
}

TEST_F(BoostersTest, AnEmptyTraysHelpPicksTheLastBoardTileFirst) {
  DealAndPick(Row("BAAABB"), "");
  const HelpReport r = game.Help();
  ASSERT_EQ(r.tiles.size(), 3u);
  EXPECT_EQ(r.tiles[0], 5) << "the last tile in board order";
  // Tile 5 is a B, so the other two Bs follow in id order, 0 and then 4, passing over the As.
  EXPECT_EQ(r.tiles[1], 0);
  EXPECT_EQ(r.tiles[2], 4);
  EXPECT_EQ(r.picks.back().cleared.size(), 1u);
}

TEST_F(BoostersTest, RefreshShufflesOnlyTheBoardAndKeepsItsIcons) {
  DealAndPick(Row("AAABBBCCCDDDEEEFFF"), "AB");
  const std::map<int, int> before = BoardIcons();
  std::vector<int> iconsBefore;
  // This list runs tile by tile, so it shows icons changing places, which the counts in BoardIcons
  // cannot.
  for (const Tile& t : game.Tiles()) iconsBefore.push_back(t.icon);
  EXPECT_EQ(game.RefreshBoard(true, rng), BoosterOutcome::Done);
  EXPECT_EQ(BoardIcons(), before);
  EXPECT_EQ(Tray(), "AB");
  std::vector<int> iconsAfter;
  for (const Tile& t : game.Tiles()) iconsAfter.push_back(t.icon);
  EXPECT_NE(iconsAfter, iconsBefore);
  EXPECT_EQ(data.NumRefresh, 4);
}

TEST_F(BoostersTest, ReviveTakesBackTheLatestThreeShufflesAndPlaysOn) {
  DealAndPick(Row("ABCDEFGABCDEFG"), "ABCDEFG");
  ASSERT_EQ(game.Status(), GameStatus::GAMEOVER);
  const int stocks[3] = {data.NumUndo, data.NumHelp, data.NumRefresh};
  // E, F and G were picked last and go back to the board, leaving ABCD.
  const std::vector<int> back = game.Revive(rng);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(Letters(game, game.TraySlots()), "ABCD");
  EXPECT_EQ(game.Status(), GameStatus::PLAYING);
  EXPECT_EQ(game.NumRevive(), 1);
  EXPECT_EQ(data.NumRevive, 1);
  EXPECT_EQ(data.NumUndo, stocks[0]);
  EXPECT_EQ(data.NumHelp, stocks[1]);
  EXPECT_EQ(data.NumRefresh, stocks[2]);
  // Picks are refused while the game is over, so an accepted one shows that play has resumed.
  EXPECT_TRUE(game.Pick(game.GetAllFreePickTile().front()).accepted);
}

TEST_F(BoostersTest, ReviveTakesBackNoMoreThanTheTrayHolds) {
  DealAndPick(Row("AAB"), "B");
  // One tile in the tray gives one back instead of three, and the game need not be lost for this.
  EXPECT_EQ(game.Revive(rng).size(), 1u);
  EXPECT_TRUE(game.TraySlots().empty());
  EXPECT_TRUE(game.PickOrder().empty());
}

}  // namespace
}  // namespace twelve::tilematch::test
