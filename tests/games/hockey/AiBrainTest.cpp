// The computer paddle's speeds at each difficulty, its defence under the puck, and the human grip.
#include <gtest/gtest.h>

#include "games/hockey/rules/AiBrain.h"
#include "games/hockey/rules/PaddleGrip.h"

namespace twelve::hockey {
namespace {

// Every draw returns the same fraction of its range.
class FixedRandom : public common::RandomSource {
 public:
  explicit FixedRandom(double f) : f_(f) {}
  using RandomSource::Range;
  int Range(int low, int) override { return low; }
  double Value() override { return f_; }

 private:
  double f_;
};

AiBrain Brain(int difficult) {
  AiBrain ai;
  ai.Difficult = difficult;
  ai.MaxMovementSpeed = 12;  // the scene's value
  ai.startingPosition = {0, 4};
  ai.playerBoundary = {5, 0.5f, -3, 3};
  ai.puckBoundary = {5.5f, 0, -3.5f, 3.5f};
  return ai;
}

TEST(AiBrain, AttackSpeedsFollowTheDifficultyAndDefenceIsSlow) {
  struct Case { int difficult; double draw; float attack, defend; };
  const Case cases[] = {
      {0, 0, 3, 1},    {0, 1, 10, 3},  {1, 0, 6, 1.5f}, {1, 1, 15, 4.5f},
      {2, 0, 10, 2},   {2, 1, 20, 6},  {7, 0, 4.8f, 1.2f},  // outside 0..2: Min1 0.4 of the scene's 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficult << " draw " << c.draw);
    FixedRandom r(c.draw);
    AiBrain ai = Brain(c.difficult);
    ai.Step({0, 4}, {1, 2}, 0.02f, r);  // puck in its half: attack
    EXPECT_NEAR(ai.lastSpeed(), c.attack, 1e-4f);
    ai.Step({0, 4}, {1, -2}, 0.02f, r);  // puck in the other half: defend
    EXPECT_NEAR(ai.lastSpeed(), c.defend, 1e-4f);
  }
}

TEST(AiBrain, DefenceDrawsItsOffsetOncePerVisitAndStaysAtItsHeight) {
  FixedRandom high(1);
  AiBrain ai = Brain(2);
  Point p = ai.Step({0, 4}, {2.5f, -1}, 0.02f, high);
  EXPECT_FLOAT_EQ(ai.offsetXFromTarget, 1);
  EXPECT_FLOAT_EQ(ai.targetPosition.x, 3) << "puck x + 1, clamped into the paddle's rectangle";
  EXPECT_FLOAT_EQ(ai.targetPosition.y, 4);
  EXPECT_NEAR(p.x, 6 * 0.02f, 1e-5f) << "moved at most speed x dt";
  FixedRandom low(0);
  ai.Step(p, {2.5f, -1}, 0.02f, low);
  EXPECT_FLOAT_EQ(ai.offsetXFromTarget, 1) << "kept while the puck stays away";
  ai.Step(p, {0, 1}, 0.02f, low);  // back in its half: the next visit draws anew
  ai.Step(p, {0, -1}, 0.02f, low);
  EXPECT_FLOAT_EQ(ai.offsetXFromTarget, -1);
}

TEST(AiBrain, AttackGoesToThePuckClampedAndLandsOnANearTarget) {
  FixedRandom r(1);
  AiBrain ai = Brain(0);
  ai.Step({0, 4}, {9, 0.2f}, 0.02f, r);
  EXPECT_FLOAT_EQ(ai.targetPosition.x, 3);
  EXPECT_FLOAT_EQ(ai.targetPosition.y, 0.5f);
  Point onto = ai.Step({0.95f, 2}, {1, 2}, 0.02f, r);  // 0.05 away, 0.2 a step
  EXPECT_EQ(onto, (Point{1, 2}));
}

TEST(PaddleGrip, OnlyAContactThatBeganOnThePaddleMovesIt) {
  PaddleGrip grip;
  grip.playerBoundary = {-0.5f, -5, -3, 3};
  // Began off the paddle: sliding onto it later changes nothing.
  EXPECT_FALSE(grip.Held({2, -2}, false));
  EXPECT_FALSE(grip.Held({0, -3}, true));
  grip.Released();
  // Began on it: followed, clamped on each axis.
  EXPECT_EQ(grip.Held({0, -3}, true), (Point{0, -3}));
  EXPECT_EQ(grip.Held({5, 2}, false), (Point{3, -0.5f}));
  // Two-player touches: began decides, moved follows, ended frees.
  PaddleGrip two;
  two.playerBoundary = grip.playerBoundary;
  EXPECT_FALSE(two.Touch(TouchStep::Began, {0, -3}, true));
  EXPECT_EQ(two.Touch(TouchStep::Moved, {1, -2}, false), (Point{1, -2}));
  EXPECT_FALSE(two.Touch(TouchStep::Stationary, {1, -2}, false));
  EXPECT_FALSE(two.Touch(TouchStep::Ended, {1, -2}, false));
  EXPECT_FALSE(two.Touch(TouchStep::Moved, {1, -2}, false));
}

}  // namespace
}  // namespace twelve::hockey
