// The aim guide: first contact along the drawn cue direction, precedence, legality and the path lines.
#include <gtest/gtest.h>

#include "PoolTestTables.h"
#include "games/common/geometry/CCommon.h"
#include "games/pool/rules/CGuide.h"

#include <cmath>

using namespace twelve;
using namespace twelve::pool;
using namespace twelve::pool::testing;

namespace {

class GuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeBox(pool, 10, 5);
    pool.PoolState = CPool::EPoolState::CueRotate;
    Place(pool, 0, {-5, 0, 0});
    pool.Cue.SetRotate(0, false);
  }
  CPool pool;
  CGuide guide;
};

TEST_F(GuideTest, LegalityByTarget) {
  struct Case { int id, target; bool legal; };
  const Case cases[] = {{8, kTargetOpen, true},     {3, kTargetSolids, true},   {12, kTargetSolids, false},
                        {8, kTargetSolids, false},  {8, kTargetStripes, false}, {12, kTargetStripes, true},
                        {8, kTargetEight, true},    {3, kTargetEight, false},   {-1, kTargetOpen, false}};
  for (const auto& c : cases) EXPECT_EQ(CGuide::IsLegal(c.id, c.target), c.legal) << c.id << " on " << c.target;
}

TEST_F(GuideTest, MeetsABallOnTheLineOneDiameterShort) {
  Place(pool, 12, {0, 0, 0});
  guide.Update(pool, kTargetOpen);
  EXPECT_TRUE(guide.IsColliseBall);
  EXPECT_EQ(guide.ColliseBallId, 12);
  EXPECT_NEAR(guide.GhostPosition.x, -1, 1e-9);
  EXPECT_EQ(guide.GhostPosition.z, 2);
  EXPECT_TRUE(guide.Aim2.Enabled);
  EXPECT_TRUE(guide.Aim3.Enabled);
  EXPECT_EQ(guide.Aim3Index, 4);
  EXPECT_FALSE(guide.Aim4.Enabled);
  // A full hit sends the whole aim length along the object ball's path and none along the cue ball's.
  EXPECT_NEAR(guide.Aim2.Width, 0, 1e-6);
  EXPECT_GT(guide.Aim3.Width, 0);

  guide.Update(pool, kTargetSolids);  // a stripe while on solids: the warning marker, no paths
  EXPECT_TRUE(guide.IsColliseBall);
  EXPECT_TRUE(guide.Aim4.Enabled);
  EXPECT_FALSE(guide.Aim2.Enabled);
  EXPECT_FALSE(guide.Aim3.Enabled);
}

TEST_F(GuideTest, CushionWhenNothingIsAheadAndNothingOutsideAiming) {
  Place(pool, 12, {0, 3, 0});  // off the line by more than a diameter
  guide.Update(pool, kTargetOpen);
  EXPECT_FALSE(guide.IsColliseBall);
  EXPECT_EQ(guide.ColliseBallId, -1);
  EXPECT_NEAR(guide.GhostPosition.x, 9.5, 1e-9);  // the right cushion's offset line
  EXPECT_FALSE(guide.Aim4.Enabled);
  pool.PoolState = CPool::EPoolState::Moving;
  guide.Update(pool, kTargetOpen);
  EXPECT_FALSE(guide.GhostEnabled);
  EXPECT_FALSE(guide.Aim1.Enabled);
}

TEST_F(GuideTest, CueEasesTheLongWayRound) {
  CCue& cue = pool.Cue;
  cue.SetRotate(170, false);
  cue.SetRotate(-170, true);  // 340 degrees in 0.2 s, not 20 across the seam
  cue.Update(0.1);
  EXPECT_NEAR(cue.Angle, 0, 1e-9);
  cue.Update(0.15);
  EXPECT_EQ(cue.Angle, -170);  // lands on the target when it passes it
  EXPECT_NEAR(cue.Direction.x, std::cos(-170 * CCommon::Deg2Rad), 1e-12);
}

}  // namespace
