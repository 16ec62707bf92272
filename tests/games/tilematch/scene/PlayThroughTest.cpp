// Levels played by tapping tiles where they are drawn: the first level's tutorial, a level to its win
// and the next one, and a loss with its revive.
#include <algorithm>
#include <chrono>
#include <set>

#include "games/tilematch/rules/Progress.h"
#include "games/tilematch/scene/LevelController.h"
#include "games/tilematch/scene/Lose.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/games/tilematch/scene/MorvixSceneFixture.h"

namespace twelve::tilematch::test {
namespace {

using PlayThroughTest = MorvixSceneTest;

TEST_F(PlayThroughTest, TheFirstLevelTeachesWithTheHandThenFreesTheBoard) {
  OpenScene();
  EXPECT_EQ(Data().CurrentLevel, 0);
  EXPECT_EQ(Game().Tiles().size(), 27u);
  EXPECT_TRUE(Shown("Hand"));
  EXPECT_TRUE(Shown("TextTut"));
  EXPECT_FALSE(Shown("Boosters"));
  // During the tutorial a tile takes taps when it lies on layer 1 and has icon 0, and the rest of
  // the 27 stay locked. The expected value is worked out from the tile itself, so it does not
  // depend on the order of the ids.
  for (int id = 0; id < 27; ++id) {
    const Tile& t = Game().TileAt(id);
    EXPECT_EQ(Play()->TileOf(id)->Button->interactable, t.layer == 1 && t.icon == 0) << id;
  }
  Shot("tutorial");
  // The target is asked for anew before each tap, since the tap before it has taken the last one.
  // A negative id means there is no target, and the assertion stops the test before it is used as
  // a tile id.
  for (int step = 0; step < 3; ++step) {
    const int target = Game().GetAvailTutTile();
    ASSERT_GE(target, 0);
    TapTile(target);
  }
  EXPECT_TRUE(Data().TutDone);
  EXPECT_FALSE(Shown("Hand"));
  EXPECT_FALSE(Shown("TextTut"));
  EXPECT_FALSE(Shown("Boosters")) << "the boosters come with the next level";
  EXPECT_EQ(Game().CompleteTile(), 3);
  // The stored text is parsed into a separate record because Data() is the copy in memory, which
  // would show TutDone even if nothing had been written.
  DataGame stored;
  std::string problems;
  ASSERT_TRUE(FromXml(Prefs::GetString("Morvix"), stored, problems));
  EXPECT_TRUE(stored.TutDone) << "saved at once";
  int uncovered = 0;
  for (int id : Game().GetAllFreePickTile()) uncovered += Game().TileAt(id).pickable ? 1 : 0;
  EXPECT_GT(uncovered, 0) << "the covering rule applies now";
}

TEST_F(PlayThroughTest, ALevelPlayedByTapsToAWinUnlocksTheNext) {
  StoreLevel(1);
  OpenScene();
  ASSERT_TRUE(Shown("Boosters"));
  const size_t tiles = Game().Tiles().size();
  bool shotTriple = false;
  double slowestMs = 0;
  // One tile is tapped per turn, so the tile count bounds the loop. A level that gets stuck leaves
  // it still PLAYING and fails at the status check below instead of looping forever.
  for (size_t n = 0; n < tiles && Game().Status() == GameStatus::PLAYING; ++n) {
    const int pick = NextPick();
    ASSERT_GE(pick, 0);
    const auto begin = std::chrono::steady_clock::now();
    TapTile(pick, 0.05);
    slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    if (!shotTriple && TrayIcons().size() >= 3) {
      harness->Seconds(0.3);
      Shot("tray");
      shotTriple = true;
    }
    harness->Seconds(0.5);
  }
  // GAMEOVER ends a won level and a lost one alike; the losing test below expects it too. The full
  // progress on the next line is what makes this a win.
  ASSERT_EQ(Game().Status(), GameStatus::GAMEOVER);
  EXPECT_FLOAT_EQ(Game().Progress(), 1.0f);
  EXPECT_EQ(StarsLit(Game().Progress()), 3);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("Win"); }, 3));
  harness->Seconds(0.7);
  Shot("win");
  // The fallback of -1 keeps a key that was never written apart from a stored level.
  EXPECT_EQ(Prefs::GetInt("LevelMorvix", -1), 2);
  EXPECT_EQ(Data().UnlockLevel, 2);
  ASSERT_TRUE(harness->Tap("CanvasPopup/Win/Group/ButtonNext"));
  harness->Seconds(0.8);
  EXPECT_FALSE(Shown("Win"));
  EXPECT_EQ(Data().CurrentLevel, 2);
  EXPECT_EQ(Game().Status(), GameStatus::PLAYING);
  // Levels are stored counting from 0 and shown counting from 1, so level 2 reads "LEVEL 3".
  EXPECT_EQ(Play()->uiPlay->TextLevel->text, "LEVEL 3");
  // Two starts are expected: the opening of the scene at level 1 and the tap on ButtonNext that
  // led to level 2.
  const std::vector<std::string> names = analytics->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Play_Morvix"), 2) << "one a level start";
}

TEST_F(PlayThroughTest, TheSeventhTileLosesAndTheRevivePaysBackThreeTiles) {
  StoreLevel(60);
  OpenScene();
  // Seven tiles of seven icons, none completing anything.
  for (int n = 0; n < 7; ++n) {
    // Stays -1 when no tile qualifies, which the assertion after the search reports together with
    // the turn. When several qualify, the last one found is used.
    int pick = -1;
    for (int id : Game().GetAllFreePickTile()) {
      const Tile& t = Game().TileAt(id);
      bool inTray = false;
      // The slots hold tile ids, so the icon has to be looked up through the tile. Skipping icons
      // already in the tray keeps a triple from forming and clearing slots, which would put off
      // the loss.
      for (int s : Game().TraySlots()) inTray |= Game().TileAt(s).icon == t.icon;
      if (t.pickable && !inTray) pick = id;
    }
    ASSERT_GE(pick, 0) << "pick " << n;
    TapTile(pick, 0.3);
  }
  ASSERT_EQ(Game().Status(), GameStatus::GAMEOVER);
  EXPECT_EQ(TrayIcons().size(), 7u);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("Lose"); }, 3));
  harness->Seconds(0.3);
  Shot("lose");
  ASSERT_TRUE(harness->Tap("CanvasPopup/Lose/Group/ButtonRevive"));
  PayVideo();
  harness->Seconds(0.5);
  EXPECT_FALSE(Shown("Lose"));
  EXPECT_EQ(Game().Status(), GameStatus::PLAYING);
  // Seven tiles less the three paid back leaves four.
  EXPECT_EQ(TrayIcons().size(), 4u);
  EXPECT_EQ(Data().NumRevive, 1);
  const int pick = NextPick();
  ASSERT_GE(pick, 0);
  // The four tiles left have four different icons, so a fifth can at most make a pair. Nothing
  // clears, and the count goes from 4 to exactly 5 whichever tile is picked.
  TapTile(pick);
  EXPECT_EQ(TrayIcons().size(), 5u) << "picking works again";
}

// A record past the first level whose tutorial is not done (one that lost the element): the tutorial
// counts as done, since its tiles could lie where no tap reaches them.
TEST_F(PlayThroughTest, ARecordPastTheFirstLevelWithTheTutorialUndonePlaysByTheCoveringRule) {
  StoreLevel(61, /*tutDone=*/false);
  OpenScene();
  EXPECT_TRUE(Data().TutDone);
  EXPECT_FALSE(Shown("Hand"));
  EXPECT_TRUE(Shown("Boosters"));
  const int pick = NextPick();
  ASSERT_GE(pick, 0) << "something can be taken";
  TapTile(pick);
  EXPECT_EQ(TrayIcons().size(), 1u);
}

TEST_F(PlayThroughTest, LevelsPastTheListPlayMapsOfItsLastThird) {
  StoreLevel(5000);
  OpenScene();
  EXPECT_EQ(Play()->uiPlay->TextLevel->text, "LEVEL 5001");
  EXPECT_EQ(Game().Status(), GameStatus::PLAYING);
  EXPECT_FALSE(Game().Tiles().empty());
  LevelController* levels = Play()->levelController.get();
  const int count = static_cast<int>(levels->ListLevel().size());
  // A fixed seed gives the same 40 draws on every run, so the count of different maps below cannot
  // vary by chance.
  common::SeededRandom rng(3);
  std::set<int> maps;
  for (int i = 0; i < 40; ++i) {
    const LevelInfo info = levels->LoadLevel(5000, rng);
    // Integer division sets the lower bound: a list of 100 levels would allow maps 66 to 99.
    EXPECT_GE(info.Map, 2 * count / 3);
    EXPECT_LT(info.Map, count);
    EXPECT_EQ(info.Level, 5000);
    maps.insert(info.Map);
  }
  EXPECT_GT(maps.size(), 10u) << "a fresh draw at every load";
  // Loading a level by hand changes the map drawn, not the level the record stands at.
  EXPECT_EQ(Data().CurrentLevel, 5000);
}

}  // namespace
}  // namespace twelve::tilematch::test
