// The campaign table, its timed levels and progress, the loss easing and the free-game pages.
#include <gtest/gtest.h>

#include <climits>

#include "games/tictactoe/rules/Campaign.h"

namespace twelve::tictactoe {
namespace {

// Levels count from 0, and an expected row reads board index, side, win length, then mode. Levels
// 0 and 2 are the two ends of the first band, while -1, 30 and INT_MAX lie outside the 30 levels
// and must give the same fallback row.
TEST(CampaignTable, BandsOfThreeAndTheFallbackRow) {
  struct LevelCase {
    int level;
    CampaignLevel expected;
  };
  const LevelCase cases[] = {
      {0, {{0, 3, 3}, 0}},   {2, {{0, 3, 3}, 0}},        {3, {{1, 6, 4}, 1}},   {8, {{2, 9, 5}, 1}},
      {9, {{3, 11, 5}, 1}},  {12, {{3, 11, 6}, 0}},      {15, {{3, 11, 4}, 2}}, {20, {{3, 11, 5}, 2}},
      {21, {{0, 3, 3}, 1}},  {26, {{1, 6, 4}, 2}},       {29, {{3, 11, 6}, 1}}, {30, {{3, 11, 5}, 2}},
      {-1, {{3, 11, 5}, 2}}, {INT_MAX, {{3, 11, 5}, 2}},
  };
  for (const LevelCase& c : cases) EXPECT_EQ(CampaignLevelSetup(c.level), c.expected) << c.level;

  // For levels from 0 up the rule is level % 3 == 2, with no stop at the table's end, so 32 still
  // counts as timed. The scan starts below zero because -1 would match under a modulo that wraps
  // upwards, and it must not.
  std::vector<int> timed;
  for (int level = -3; level < 33; ++level)
    if (IsTimedLevel(level)) timed.push_back(level);
  EXPECT_EQ(timed, (std::vector<int>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32}));
}

TEST(CampaignProgress, OnlyCampaignWinsAdvanceAndTheLastLevelWraps) {
  // Level 28 is the last but one, so the two accepted wins go from 28 to 29 and then from 29 to 0.
  // The refused calls come first, so that reading 28 afterwards shows they left the level alone.
  Campaign campaign(28, 0);
  EXPECT_FALSE(campaign.AdvanceAfter(2, true));
  EXPECT_FALSE(campaign.AdvanceAfter(-1, true));
  EXPECT_FALSE(campaign.AdvanceAfter(1, false));
  EXPECT_EQ(campaign.LevelCampain(), 28);
  EXPECT_TRUE(campaign.AdvanceAfter(1, true));
  EXPECT_TRUE(campaign.AdvanceAfter(1, true));
  EXPECT_EQ(campaign.LevelCampain(), 0);  // level 30 won: Next starts level 1
  EXPECT_EQ(campaign.CurrentLevel(), CampaignLevelSetup(0));

  Campaign damaged(INT_MAX, INT_MAX);  // stored values at the edge of the range must not overflow
  EXPECT_TRUE(damaged.AdvanceAfter(1, true));
  EXPECT_GE(damaged.LevelCampain(), 0);
  EXPECT_LT(damaged.LevelCampain(), kCampaignLevels);
  // The loss count stays at INT_MAX instead of growing, since signed overflow is undefined
  // behaviour.
  damaged.IncreaseCountLose();
  EXPECT_EQ(damaged.CountLose(), INT_MAX);
}

TEST(CampaignProgress, EasingAfterRepeatedLosses) {
  Campaign campaign;  // a fresh install: eased until the first win
  EXPECT_EQ(campaign.LevelCampain(), 0);
  EXPECT_EQ(campaign.BonusCountLose(), 1);
  // Mode 0 minus a bonus of 1 gives -1, so a difficulty may fall below the lowest mode.
  EXPECT_EQ(EffectiveDifficulty(campaign.CurrentLevel().mode, campaign.BonusCountLose()), -1);

  EXPECT_TRUE(campaign.ApplyResult(1, true));
  EXPECT_EQ(campaign.CountLose(), 0);
  EXPECT_EQ(campaign.BonusCountLose(), 0);
  // Both 2 and -1 add one to the loss count, so these four results stop one short of the easing.
  const int results[] = {2, -1, 2, -1};
  for (int result : results) campaign.ApplyResult(result, true);
  EXPECT_EQ(campaign.CountLose(), 4);
  EXPECT_EQ(campaign.BonusCountLose(), 0);
  campaign.ApplyResult(2, true);  // the fifth in a row turns the easing on
  EXPECT_EQ(campaign.BonusCountLose(), 1);
  // The 1 matters as much as the others: with the flag false, a win must not reset the count of 5.
  for (int result : {1, 2, -1}) EXPECT_FALSE(campaign.ApplyResult(result, false));  // two players: no change
  EXPECT_EQ(campaign.CountLose(), 5);
  campaign.ApplyResult(1, true);
  EXPECT_EQ(campaign.BonusCountLose(), 0);
}

TEST(Difficulty, EffectiveDifficultyAndSearchDepth) {
  struct DepthCase {
    int mode, bonus, difficulty, depth;
  };
  // Difficulty is mode minus bonus, and depth is difficulty plus 2 with negatives taken as 0. Mode
  // 2 with bonus 1 gives difficulty 1 and depth 3, while -1 and 0 share depth 2.
  const DepthCase cases[] = {{0, 1, -1, 2}, {0, 0, 0, 2}, {1, 1, 0, 2}, {1, 0, 1, 3}, {2, 1, 1, 3}, {2, 0, 2, 4}};
  for (const DepthCase& c : cases) {
    EXPECT_EQ(EffectiveDifficulty(c.mode, c.bonus), c.difficulty);
    EXPECT_EQ(MinimaxDepth(EffectiveDifficulty(c.mode, c.bonus)), c.depth);
  }
}

TEST(FreeGames, PagesAndCaptions) {
  EXPECT_EQ(FreeGameSetup(0), (BoardSetup{0, 3, 3}));
  EXPECT_EQ(FreeGameSetup(1), (BoardSetup{1, 6, 4}));
  EXPECT_EQ(FreeGameSetup(2), (BoardSetup{2, 9, 5}));
  EXPECT_EQ(FreeGameSetup(3), (BoardSetup{3, 11, 6}));
  EXPECT_EQ(BoardCaption(true, 11, 2), "LEVEL 12");
  EXPECT_EQ(BoardCaption(false, 11, 2), "HARD MODE");
  EXPECT_EQ(BoardCaption(false, 0, 1), "MEDIUM MODE");
  EXPECT_EQ(BoardCaption(false, 0, 0), "EASY MODE");
}

}  // namespace
}  // namespace twelve::tictactoe
