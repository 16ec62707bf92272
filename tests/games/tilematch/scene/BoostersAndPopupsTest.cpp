// The boosters through their buttons, the free-booster dialog and its video, and the boosters' silence
// once a level is over.
#include "games/tilematch/scene/DialogFreeGift.h"
#include "platform/ui/Text.h"
#include "tests/games/tilematch/scene/MorvixSceneFixture.h"

namespace twelve::tilematch::test {
namespace {

using BoostersAndPopupsTest = MorvixSceneTest;

// Taps the booster buttons in the running scene and compares the rules' board, the counts in the
// record and what is drawn. A default record holds five of each booster, a use takes one, and an
// empty stock leads to the free gift instead. The tests store their record before OpenScene so
// that the scene starts from it. Badge gives "?" for a badge it can't find, so a missing one fails
// the comparison instead of crashing.
std::string Badge(SceneHarness& h, const std::string& button) {
  GameObject* go = h.Find("Canvas/Safe/Boosters/" + button + "/Badge/Count");
  return go ? go->GetComponent<Text>()->text : "?";
}

TEST_F(BoostersAndPopupsTest, UndoHelpAndShuffleActOnTheBoardAndTheirBadgesCountDown) {
  StoreLevel(60);
  OpenScene();
  TapTile(NextPick());
  // NextPick scores 100 for each tray tile of the same icon, so this pick matches the first one if
  // such a tile can be taken. The id is kept to check that the undo returns this very tile.
  const int second = NextPick();
  TapTile(second);
  ASSERT_EQ(TrayIcons().size(), 2u);

  ASSERT_TRUE(harness->Tap("ButtonRedo"));
  harness->Seconds(0.4);
  EXPECT_EQ(TrayIcons().size(), 1u);
  EXPECT_FALSE(Game().TileAt(second).picked) << "the latest pick went back";
  EXPECT_EQ(Data().NumUndo, 4);
  EXPECT_EQ(Badge(*harness, "ButtonRedo"), "4");
  Shot("undo");

  ASSERT_TRUE(harness->Tap("ButtonHelp"));
  harness->Seconds(0.3);
  Shot("help");
  harness->Seconds(0.4);
  EXPECT_EQ(TrayIcons().size(), 0u) << "two more of the tray's icon came and cleared with it";
  EXPECT_EQ(Game().CompleteTile(), 3);
  EXPECT_EQ(Badge(*harness, "ButtonHelp"), "4");

  // A shuffle changes the icons and leaves the tiles in their order, so the two lists compare tile
  // by tile. The shared random is seeded, which keeps the result the same on every run.
  std::vector<int> before;
  for (const Tile& t : Game().Tiles()) before.push_back(t.icon);
  ASSERT_TRUE(harness->Tap("ButtonRefresh"));
  harness->Frames(2);
  std::vector<int> after;
  for (const Tile& t : Game().Tiles()) after.push_back(t.icon);
  EXPECT_NE(after, before);
  EXPECT_EQ(Data().NumRefresh, 4);
  for (int id : Game().GetAllFreePickTile())
    EXPECT_EQ(Play()->TileOf(id)->IconId, Game().TileAt(id).icon) << "the pictures follow the shuffle";
  Shot("shuffle");
}

TEST_F(BoostersAndPopupsTest, AnEmptyStockOpensTheFreeGiftWhoseVideoGivesTwoOfEach) {
  DataGame d;
  d.TutDone = true;
  d.CurrentLevel = d.UnlockLevel = 5;
  d.NumUndo = d.NumHelp = d.NumRefresh = 0;
  Store(d);
  OpenScene();
  for (const char* booster : {"ButtonRedo", "ButtonHelp", "ButtonRefresh"}) {
    SCOPED_TRACE(booster);
    ASSERT_TRUE(harness->Tap(booster));
    harness->Seconds(0.3);
    EXPECT_TRUE(Shown("DialogFreeGift"));
    // Closing the dialog clears the way to the next booster button. After the last booster it
    // stays open for the watch button below.
    if (std::string(booster) != "ButtonRefresh") ASSERT_TRUE(harness->Tap("CanvasPopup/DialogFreeGift/Group/ButtonClose"));
    harness->Frames(1);
  }
  Shot("free_gift");
  ASSERT_TRUE(harness->Tap("CanvasPopup/DialogFreeGift/Group/ButtonWatch"));
  PayVideo();
  EXPECT_FALSE(Shown("DialogFreeGift"));
  EXPECT_EQ(Data().NumUndo, 2);
  EXPECT_EQ(Data().NumHelp, 2);
  EXPECT_EQ(Data().NumRefresh, 2);
  // Data() is the copy in memory and would show 2 even with nothing saved, so the stored text is
  // read into a fresh record.
  DataGame stored;
  std::string problems;
  ASSERT_TRUE(FromXml(Prefs::GetString("Morvix"), stored, problems));
  EXPECT_EQ(stored.NumHelp, 2) << "the reward is saved at once";
}

TEST_F(BoostersAndPopupsTest, BoostersDoNothingWhileTheLevelWaitsForItsPopup) {
  StoreLevel(60);
  OpenScene();
  // Seven different icons fill the tray without three alike, so nothing clears and the game ends.
  for (int n = 0; n < 7; ++n) {
    int pick = -1;
    for (int id : Game().GetAllFreePickTile()) {
      bool inTray = false;
      for (int s : Game().TraySlots()) inTray |= Game().TileAt(s).icon == Game().TileAt(id).icon;
      if (Game().TileAt(id).pickable && !inTray) pick = id;
    }
    ASSERT_GE(pick, 0);
    // Settling for 0.1 seconds instead of the default 0.6 reaches the end of the game before its
    // popup shows.
    TapTile(pick, 0.1);
  }
  ASSERT_EQ(Game().Status(), GameStatus::GAMEOVER);
  ASSERT_FALSE(Shown("Lose"));
  // Six taps are one more than the stock of five, enough to run it dry if the taps counted.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(harness->Tap("ButtonRedo"));
  ASSERT_TRUE(harness->Tap("ButtonRefresh"));
  EXPECT_EQ(TrayIcons().size(), 7u);
  EXPECT_EQ(Data().NumUndo, 5);
  EXPECT_EQ(Data().NumRefresh, 5);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("Lose"); }, 3));
  harness->Seconds(0.3);
  ASSERT_TRUE(harness->Tap("CanvasPopup/Lose/Group/ButtonRevive"));
  PayVideo();
  // The revive takes three tiles out of the full tray: 7 - 3 = 4.
  EXPECT_EQ(TrayIcons().size(), 4u);
}

}  // namespace
}  // namespace twelve::tilematch::test
