// The win popup's level caps and unlock, the HUD's stars and the level select's pages.
#include <gtest/gtest.h>

#include "games/tilematch/rules/Progress.h"

namespace twelve::tilematch {
namespace {

// Checks plain functions on numbers and a DataGame record, with no scene running. Levels count
// from zero and fill pages of 20, so level 45 is cell 5 of page 2. UnlockAfterWin gives no value
// for a level older than the unlocked one, and what it gives stops at 10050.
TEST(ProgressTest, NextStopsAtTheLastLevelHomeDoesNotAndOnlyANewLevelUnlocks) {
  EXPECT_EQ(NextLevel(3), 4);
  EXPECT_EQ(NextLevel(10049), 10050);
  EXPECT_EQ(NextLevel(10050), 10050);
  EXPECT_EQ(HomeLevel(10050), 10051);
  EXPECT_EQ(UnlockAfterWin(10049, 10050), std::nullopt);
  EXPECT_EQ(UnlockAfterWin(10050, 10050), 10050) << "winning the last level again keeps 10050";
  EXPECT_EQ(UnlockAfterWin(7, 7), 8);
  EXPECT_EQ(UnlockAfterWin(2, 7), std::nullopt) << "an older level unlocks nothing";
}

TEST(ProgressTest, StarsLightAtATenthAHalfAndTheWhole) {
  // The thresholds are inclusive: 0.1, 0.5 and 1 light their star, while 0.09, 0.49 and 0.99 fall
  // just short.
  const std::pair<float, int> cases[] = {{0, 0}, {0.09f, 0}, {0.1f, 1}, {0.49f, 1}, {0.5f, 2}, {0.99f, 2}, {1, 3}};
  for (auto [progress, stars] : cases) EXPECT_EQ(StarsLit(progress), stars) << progress;
}

TEST(ProgressTest, TheLevelSelectOpensOnTheUnlockedPageWithItsMarks) {
  DataGame data;
  data.UnlockLevel = 45;
  data.CurrentLevel = 3;
  EXPECT_EQ(OpenChapter(data), 2);
  EXPECT_EQ(CellLevel(2, 0), 40);
  EXPECT_EQ(MarkOf(45, 45), LevelMark::Current);
  EXPECT_EQ(MarkOf(44, 45), LevelMark::Done);
  EXPECT_EQ(MarkOf(46, 45), LevelMark::Lock);
  EXPECT_EQ(CellLevel(502, 9), 10049);
  EXPECT_EQ(CellLevel(502, 10), -1) << "the last page shows ten levels";
  data.CurrentLevel = 60;  // reached through the win popup's Home
  // OpenChapter writes to the record it is given: UnlockLevel rises from 45 to CurrentLevel, and
  // the page is then 60 / 20 = 3.
  EXPECT_EQ(OpenChapter(data), 3);
  EXPECT_EQ(data.UnlockLevel, 60);
}

TEST(TextDataTest, NumbersGoIntoTheirPlace) {
  EXPECT_EQ(TextData::Format(TextData::TEXT_LEVEL, 12), "LEVEL 12");
  EXPECT_EQ(TextData::Format(TextData::TEXT_CHAPTER, 3), "CHAPTER 3");
}

}  // namespace
}  // namespace twelve::tilematch
