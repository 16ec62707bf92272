// Taps, pours and undo on the screen: the data moves at once while the display catches up, a wrong
// target takes the selection, undo pours back and is refused without cost while a bottle is busy, and
// the stored undo count with its video.
#include <climits>

#include "tests/games/watersort/scene/WaterSortSceneFixture.h"

namespace twelve::watersort::test {
namespace {

// The tutorial lines, then the given lines from level 2 on.
std::vector<LevelLine> Lines(const std::vector<LevelLine>& from2) {
  std::vector<LevelLine> lines = {{0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0}};
  lines.insert(lines.end(), from2.begin(), from2.end());
  return lines;
}

TEST_F(WaterSortSceneTest, APourMovesTheDataAtOnceAndTheDisplayCatchesUp) {
  // Bottles: 0 a b c c, 1 c c b a, 2 b b a a, then two empty ones.
  Open(2, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}}));
  ASSERT_EQ(Game().MaxBottle, 5);
  ASSERT_EQ(Board(), "abcc|ccba|bbaa||");
  Tap(0);
  harness->Frames(8);
  EXPECT_EQ(Game().SelectedBottle, 0);
  Tap(4);
  EXPECT_EQ(Board(), "ab|ccba|bbaa||cc");  // the run of two moved at once
  EXPECT_TRUE(Bottle(0).IsUsing);
  EXPECT_EQ(Bottle(4).CurrentWater, 0);
  EXPECT_EQ(Game().ListHistory, (std::vector<HistoryMove>{{0, 4, 2}}));
  harness->Seconds(0.35);
  Screenshot("mid_pour.png");
  Settle();
  EXPECT_EQ(Bottle(4).CurrentWater, 2);
  EXPECT_FALSE(Bottle(0).IsUsing);
  EXPECT_EQ(Bottle(0).GetLocalPosition(), Bottle(0).FirstPosition);  // home before the pour ends
  EXPECT_FLOAT_EQ(Bottle(0).transform()->localScale.x, 0.9f);

  // A target with another top colour takes the selection; nothing is poured.
  Tap(1);
  harness->Frames(8);
  Tap(2);
  harness->Frames(8);
  EXPECT_EQ(Game().SelectedBottle, 2);
  EXPECT_EQ(Board(), "ab|ccba|bbaa||cc");
  EXPECT_EQ(Game().ListHistory.size(), 1u);
  // The selected bottle tapped again goes down.
  Tap(2);
  harness->Frames(8);
  EXPECT_EQ(Game().SelectedBottle, -1);
  EXPECT_FLOAT_EQ(Bottle(2).GetLocalPosition().y, Bottle(2).FirstPosition.y);
  // An empty bottle cannot be selected.
  Tap(3);
  EXPECT_EQ(Game().SelectedBottle, -1);
  // Quick taps that cut the raise and the lowering short leave the bottle at home.
  for (int i = 0; i < 5; ++i) {
    Game().OnClickBottle(&Bottle(2));
    harness->Frames(2);
  }
  harness->Frames(10);
  EXPECT_EQ(Game().SelectedBottle, 2);
  EXPECT_FLOAT_EQ(Bottle(2).GetLocalPosition().y, Bottle(2).FirstPosition.y + BottleController::kRaise);
}

TEST_F(WaterSortSceneTest, APourIntoTheLeftHalfMirrorsTheSourceUntilItIsUpright) {
  Open(2, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}}));
  Pour(0, 4);  // c c to the right: not mirrored
  EXPECT_FALSE(Bottle(0).BenPhai);
  Pour(1, 3);  // a to the right
  ASSERT_EQ(Board(), "ab|ccb|bbaa|a|cc");
  Tap(1);
  harness->Frames(8);
  Tap(0);  // b onto b, into the bottle at x = -300: bottle 1 stands right of it, mirrored
  harness->Frames(2);
  EXPECT_TRUE(Bottle(1).BenPhai);
  EXPECT_LT(Bottle(1).transform()->localScale.x, 0);
  EXPECT_GT(Bottle(1).GetLocalPosition().x, Bottle(0).FirstPosition.x);
  Settle();
  EXPECT_EQ(Board(), "abb|cc|bbaa|a|cc");
  EXPECT_FALSE(Bottle(1).BenPhai);
  EXPECT_GT(Bottle(1).transform()->localScale.x, 0);
}

TEST_F(WaterSortSceneTest, AStreamArrivingAfterTheGrowthHasShownEveryUnitStartsNone) {
  // Bottles 0 and 1 both have a on top; bottle 4 is empty.
  Open(2, Lines({{1, 2, 3, 0, 2, 3, 1, 0, 3, 1, 2, 0, 1, 2, 3, 0}}));
  Tap(0);
  harness->Frames(8);
  Tap(4);
  // The second pour starts late in the growth of the first unit: the growth takes the second unit too,
  // twice as fast, and has shown both before the second stream arrives.
  ASSERT_TRUE(harness->RunUntil([this] { return Bottle(4).IsTangNuoc && Bottle(4).TimePlus >= 0.5f; }, 3));
  Game().OnClickBottle(&Bottle(1));
  Game().OnClickBottle(&Bottle(4));
  EXPECT_EQ(Board(), "bcd|cdb|dbca|bcda|aa|");
  ASSERT_TRUE(harness->RunUntil([this] { return Bottle(4).CurrentWater == 2 && !Bottle(4).IsTangNuoc; }, 5));
  ASSERT_TRUE(!Bottle(1).IsDrink || Bottle(1).WaterFall->fillAmount < 1) << "the second stream has not arrived yet";
  ASSERT_TRUE(harness->RunUntil([this] { return !Bottle(1).IsFall && Bottle(1).IsDrink; }, 5));
  EXPECT_FALSE(Bottle(4).IsTangNuoc) << "no growth for units already shown";
  EXPECT_TRUE(Bottle(4).AnimEnabled);
  Settle();
  Tap(4);
  EXPECT_EQ(Game().SelectedBottle, 4) << "the target can pour again";
}

TEST_F(WaterSortSceneTest, ABottleCompletedShowsItsStarsOnceBeforeTheBoardIsDone) {
  Open(2, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}}));
  Pour(0, 4);
  Pour(1, 3);
  Pour(1, 0);
  EXPECT_FALSE(Bottle(4).IsDone);
  Pour(1, 4);
  ASSERT_EQ(Board(), "abb||bbaa|a|cccc");
  EXPECT_TRUE(Bottle(4).IsDone);
  EXPECT_FALSE(Game().IsWin);
  harness->Seconds(0.2);
  EXPECT_TRUE(Bottle(4).AnimSao->isPlaying());
  // Asked again by the next pour's check, it plays no second time.
  Bottle(4).AnimSao->Stop();
  Pour(2, 3);
  harness->Seconds(0.5);
  EXPECT_FALSE(Bottle(4).AnimSao->isPlaying());
}

TEST_F(WaterSortSceneTest, UndoPoursBackAndIsRefusedWithoutCostWhileABottleIsBusy) {
  Open(2, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}}));
  EXPECT_EQ(Game().CountUndo, 5);
  // Nothing to undo: nothing is spent.
  Game().OnButtonUndo();
  EXPECT_EQ(Game().CountUndo, 5);

  Tap(0);
  harness->Frames(8);
  Tap(4);
  harness->Frames(2);
  // Mid-pour: refused, and the count stays.
  Game().OnButtonUndo();
  EXPECT_EQ(Game().CountUndo, 5);
  EXPECT_EQ(Game().ListHistory.size(), 1u);
  // Source home, target still receiving: refused as well.
  ASSERT_TRUE(harness->RunUntil([this] { return !Bottle(0).IsUsing; }, 5));
  if (Bottle(4).IsTangNuoc) {
    Game().OnButtonUndo();
    EXPECT_EQ(Game().CountUndo, 5);
  }
  Settle();
  Game().OnButtonUndo();
  EXPECT_EQ(Game().CountUndo, 4);
  EXPECT_EQ(Prefs::GetInt("CountUndoWater", -1), 4);
  EXPECT_TRUE(Game().ListHistory.empty());
  EXPECT_EQ(Board(), "abcc|ccba|bbaa||");  // the data is back at once
  Settle();
  EXPECT_EQ(Bottle(0).CurrentWater, 4);
  EXPECT_EQ(Bottle(4).CurrentWater, 0);
  EXPECT_TRUE(Game().ListHistory.empty()) << "the undo's own pour is not a history entry";
}

TEST_F(WaterSortSceneTest, UndoWithNoneLeftAsksForTheVideoThatGivesFive) {
  Prefs::SetInt("CountUndoWater", 0);
  Open(2, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}}));
  EXPECT_TRUE(Game().WatchUndo->activeInHierarchy());
  Pour(0, 4);
  Game().OnButtonUndo();
  EXPECT_EQ(PendingReward(), 2);
  EXPECT_EQ(Game().ListHistory.size(), 1u) << "nothing else changes";
  PayVideo();
  EXPECT_EQ(Game().CountUndo, 5);
  EXPECT_EQ(Prefs::GetInt("CountUndoWater", -1), 5);
  EXPECT_FALSE(Game().WatchUndo->activeInHierarchy());
  EXPECT_EQ(Game().TextUndo->text, "5");
}

TEST_F(WaterSortSceneTest, TheFirstTutorialTakesOnlyItsTwoTaps) {
  Open(0);
  EXPECT_EQ(Game().MaxBottle, 2);
  EXPECT_EQ(Board(), "a|aaa");
  EXPECT_TRUE(Shown("HandTutorial"));
  EXPECT_FALSE(Shown("ButtonThemBinh"));
  EXPECT_EQ(Status(), kTutorialSelect);
  harness->Frames(20);
  Screenshot("tutorial_level0.png");
  Tap(1);  // not the bottle the hand shows
  EXPECT_EQ(Game().SelectedBottle, -1);
  Tap(0);
  EXPECT_EQ(Game().SelectedBottle, 0);
  EXPECT_EQ(Status(), kTutorialPour);
  Tap(1);
  EXPECT_FALSE(Shown("HandTutorial"));
  Settle();
  EXPECT_EQ(Board(), "|aaaa");
  EXPECT_TRUE(Game().IsWin);
  EXPECT_EQ(Prefs::GetInt("LevelWaterSort", -1), 1);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(WaterSortSceneTest, PlaysAtDoubleSpeedExceptInSettingsAndAfterAWin) {
  Open(2, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}}));
  EXPECT_EQ(Time::timeScale(), 2);
  harness->Tap("ButtonSetting");
  harness->Frames(2);
  EXPECT_EQ(Time::timeScale(), 1);
  SettingController::Instance->OnButtonBack();
  ASSERT_TRUE(harness->RunUntil([] { return !SettingController::Instance->gameObject()->activeSelf(); }, 3));
  harness->Frames(2);
  EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(WaterSortSceneTest, ADamagedStoreFallsBackAndKeepsTheOtherProgress) {
  Prefs::SetInt("CountUndoWater", -4);
  Open(-3, Lines({{0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}, {0, 77, 1, 1}}));
  EXPECT_EQ(Game().Level, 0);
  EXPECT_EQ(Game().CountUndo, 5);
  // A line with a colour outside the table plays the line before it.
  Game().SetLevel(3, false);
  EXPECT_EQ(Board(), "abcc|ccba|bbaa||");
}

TEST_F(WaterSortSceneTest, StoredNumbersAtTheTopOfTheRangeCountOnWithoutOverflow) {
  Prefs::SetInt("CountUndoWater", INT_MAX);
  Open(INT_MAX, {{0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0}, {0, 1, 2, 2, 2, 2, 1, 0, 1, 1, 0, 0}});
  EXPECT_EQ(Game().Level, GameWaterSort::kMaxLevel);
  EXPECT_EQ(Game().CountUndo, GameWaterSort::kMaxUndos);
  Game().SetUndo(5);
  EXPECT_EQ(Game().CountUndo, GameWaterSort::kMaxUndos);
  Game().NextLevel();
  EXPECT_EQ(Game().Level, GameWaterSort::kMaxLevel);
  EXPECT_EQ(Prefs::GetInt("LevelWaterSort", 0), GameWaterSort::kMaxLevel);
  EXPECT_EQ(Game().TextLevel->text, "LEVEL 1000000001");
}

}  // namespace
}  // namespace twelve::watersort::test
