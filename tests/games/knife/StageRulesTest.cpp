/*
 * Checks the knife game's stage rules: which template a stage uses, what follows a clear, how
 * stages are labelled and decorated, and where things sit on a target's rim. Every fifth stage is
 * a boss, and the template, label, icon and after-clear rules all have to agree on that cycle. The
 * random draws start from fixed seeds.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/knife/rules/StageRules.h"
#include "games/knife/rules/TargetTemplate.h"

namespace twelve::knife {
namespace {

TEST(KnifeStageTable, TemplateOfEachStage) {
  struct Row {
    // Up to stage 50 the index is the stage less one, held inside the list: stage 6 gives 5, and
    // stage 3 of only 2 templates gives 1. An empty list also gives -1, as stage 7 of 0 shows.
    int stage, templates, expected;  // -1: boss
  } rows[] = {
      {1, 60, 0},   {4, 60, 3},   {5, 60, -1},  {6, 60, 5},    {49, 60, 48}, {50, 60, -1},
      {55, 60, -1}, {0, 60, 0},   {3, 2, 1},    {7, 0, -1},    {10, 3, -1},
  };
  common::SeededRandom random(1);
  for (const Row& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(r.stage) + " of " + std::to_string(r.templates));
    EXPECT_EQ(StageTemplateIndex(r.stage, r.templates, random), r.expected);
  }
}

TEST(KnifeStageTable, LaterStagesDrawFromElevenToTheLastButOne) {
  common::SeededRandom random(7);
  std::set<int> seen;
  // The stages run from 51 to 54 and stop short of 55, a boss stage, whose -1 would end up in the
  // set.
  for (int i = 0; i < 2000; ++i) seen.insert(StageTemplateIndex(51 + (i % 4), 20, random));
  EXPECT_EQ(*seen.begin(), 11);
  EXPECT_EQ(*seen.rbegin(), 18);  // never 19, the last
  EXPECT_EQ(seen.size(), 8u);
  // A list too short for that range still gives an index inside it.
  for (int n : {1, 5, 12, 13}) {
    // With 12 templates the range from 11 to the last but one, 10, is empty; with 13 it holds just
    // 11.
    int index = StageTemplateIndex(52, n, random);
    EXPECT_GE(index, 0) << n;
    EXPECT_LT(index, n) << n;
  }
}

TEST(KnifeStageTable, WhatFollowsAClear) {
  struct Row {
    // The boss is announced one stage early: clearing 4, 49 or 54 leads to 5, 50 or 55.
    int cleared;
    AfterClear expected;
  } rows[] = {{1, AfterClear::NextStage},   {3, AfterClear::NextStage}, {4, AfterClear::BossAhead},
              {5, AfterClear::BossBeaten},  {6, AfterClear::NextStage}, {49, AfterClear::BossAhead},
              {50, AfterClear::BossBeaten}, {54, AfterClear::BossAhead}};
  for (const Row& r : rows) EXPECT_EQ(WhatFollows(r.cleared), r.expected) << r.cleared;
}

TEST(KnifeStageTable, WoodLooksAndLabels) {
  // The wood changes with each block of five stages: 1 to 4 plain, 6 to 9 blue, 11 to 14 plain
  // again.
  for (int s : {1, 4, 11, 14, 21}) EXPECT_FALSE(UsesBlueWood(s)) << s;
  for (int s : {6, 9, 16, 19, 26}) EXPECT_TRUE(UsesBlueWood(s)) << s;
  // The boss label is passed in every time but used only on multiples of five.
  EXPECT_EQ(StageLabel(7, "Boss : Oak"), "STAGE 7");
  // During the start banner of stage 10 the label still shows the boss of stage 5.
  EXPECT_EQ(StageLabel(10, BossLabel("Oak")), "Boss : Oak");
  EXPECT_EQ(StageLabel(5, ""), "");
}

TEST(KnifeStageTable, StageIcons) {
  using L = IconLook;
  EXPECT_EQ(StageIcons(1, 5), (std::vector<L>{L::Lit, L::Plain, L::Plain, L::Plain, L::Plain}));
  EXPECT_EQ(StageIcons(4, 5), (std::vector<L>{L::Lit, L::Lit, L::Lit, L::Lit, L::Plain}));
  // The lit count starts over after each boss, so stage 6 looks like stage 1.
  EXPECT_EQ(StageIcons(6, 5), (std::vector<L>{L::Lit, L::Plain, L::Plain, L::Plain, L::Plain}));
  EXPECT_EQ(StageIcons(5, 5), (std::vector<L>{L::Hidden, L::Hidden, L::Hidden, L::Hidden, L::Lit}));
  EXPECT_TRUE(StageIcons(3, 0).empty());
}

TEST(KnifeStageTable, BossDrawStaysInTheList) {
  common::SeededRandom random(3);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(DrawBossIndex(4, random));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(DrawBossIndex(0, random), -1);
}

TEST(KnifeTarget, RimPlacement) {
  struct Row {
    float angle, gap, turn;
    // Angles run clockwise from the right, at radius plus gap: 1 + 0.12 for a knife. The rotation
    // is turn less angle and is not wrapped, hence -360 for the apple on top.
    float x, y, rotation;
  } rows[] = {
      {90, kKnifeGap, kKnifeTurn, 0, -1.12f, 0},     // straight below, unrotated: where a thrown knife sticks
      {0, kKnifeGap, kKnifeTurn, 1.12f, 0, 90},      // to the right, turned a quarter
      {270, kAppleGap, kAppleTurn, 0, 1.28f, -360},  // an apple on top
      {180, kAppleGap, kAppleTurn, -1.28f, 0, -270},
  };
  for (const Row& r : rows) {
    RimPose p = PlaceOnRim(1.0f, r.angle, r.gap, r.turn);
    SCOPED_TRACE(r.angle);
    EXPECT_NEAR(p.x, r.x, 1e-5);
    EXPECT_NEAR(p.y, r.y, 1e-5);
    EXPECT_NEAR(p.rotation, r.rotation, 1e-5);
  }
}

TEST(KnifeTarget, RotationCycleApplesAndAngles) {
  // With two patterns the second plays first: 1, 0, 1, 0 ...; with one it repeats.
  int i = 0;
  std::vector<int> played;
  for (int k = 0; k < 4; ++k) played.push_back(i = NextRotationIndex(i, 2));
  EXPECT_EQ(played, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(NextRotationIndex(0, 1), 0);
  // The draw must be strictly below the chance, so a chance of 0 fails even on a draw of 0.
  EXPECT_FALSE(ShowsApples(0.0f, 0.0));
  EXPECT_TRUE(ShowsApples(1.0f, 0.999));
  EXPECT_FALSE(ShowsApples(1.0f, 1.0));
  EXPECT_FLOAT_EQ(NormalizedAngle(-90), 270);
  EXPECT_FLOAT_EQ(NormalizedAngle(720), 0);
}

}  // namespace
}  // namespace twelve::knife
