// Matches played on the scene: fingers on both halves, the paddle rule, the computer's speeds, goals
// and the reset, the speed cap, and a whole match against the computer to its result.
#include <cmath>

#include "platform/core/Time.h"
#include "tests/games/hockey/scene/HockeySceneFixture.h"

namespace twelve::hockey::test {
namespace {

class MatchTest : public HockeySceneTest {
 protected:
  void StartTwoPlayers() {
    ASSERT_TRUE(harness->Tap("ButtonPvP"));
    harness->Frames(2);
  }
  void StartAgainstComputer(int difficult) {
    Game()->Ai->Difficult = difficult;
    Game()->PlayGame(1);
    harness->Frames(2);
  }
  static void ExpectAt(Rigidbody2D* rb, Vec2 p, float tolerance = 0.02f) {
    EXPECT_NEAR(rb->position().x, p.x, tolerance);
    EXPECT_NEAR(rb->position().y, p.y, tolerance);
  }
};

TEST_F(MatchTest, TwoFingersEachSteerThePaddleOfTheirHalf) {
  StartTwoPlayers();
  EXPECT_FALSE(Game()->Ai->enabled());
  EXPECT_TRUE(Game()->Player2Controller->enabled());
  EXPECT_EQ(analytics->Names().back(), "Play_Hockey");
  Rigidbody2D* bottom = Body("Player1");
  Rigidbody2D* top = Body("Player2");
  InputSystem::PointerDown(1, ScreenOf(bottom->position()));
  InputSystem::PointerDown(2, ScreenOf(top->position()));
  harness->Frames(1);
  InputSystem::PointerMove(1, ScreenOf({1, -2}));
  InputSystem::PointerMove(2, ScreenOf({-1, 2}));
  harness->Frames(2);
  ExpectAt(bottom, {1, -2});
  ExpectAt(top, {-1, 2});
  Shoot({0.4f, -0.8f}, {-6, 7});
  harness->Frames(8);
  Shot("hockey-rally");
  // Dragged past its rectangle, a paddle stops at the edges, each axis on its own.
  InputSystem::PointerMove(1, ScreenOf({5, -0.2f}));
  harness->Frames(2);
  ExpectAt(bottom, {2.4f, -0.5f});
  InputSystem::PointerUp(1, ScreenOf({5, -0.2f}));
  InputSystem::PointerUp(2, ScreenOf({-1, 2}));
  harness->Frames(1);
  // A finger that lands beside the paddle never takes it, even sliding over it.
  InputSystem::PointerDown(3, ScreenOf({-2, -4}));
  harness->Frames(1);
  InputSystem::PointerMove(3, ScreenOf(bottom->position()));
  harness->Frames(1);
  InputSystem::PointerMove(3, ScreenOf({0, -3}));
  harness->Frames(2);
  ExpectAt(bottom, {2.4f, -0.5f});
}

TEST_F(MatchTest, AgainstTheComputerThePrimaryPointerMovesTheBottomPaddle) {
  StartAgainstComputer(1);
  EXPECT_FALSE(Game()->Player2Controller->enabled());
  Rigidbody2D* bottom = Body("Player1");
  InputSystem::PointerDown(4, ScreenOf({2, -2}));  // off the paddle
  harness->Frames(1);
  InputSystem::PointerMove(4, ScreenOf(bottom->position()));
  harness->Frames(2);
  ExpectAt(bottom, {0, -3.6f});
  InputSystem::PointerUp(4, ScreenOf(bottom->position()));
  harness->Frames(1);
  InputSystem::PointerDown(4, ScreenOf(bottom->position()));
  harness->Frames(1);
  InputSystem::PointerMove(4, ScreenOf({-1.5f, -2.5f}));
  harness->Frames(2);
  ExpectAt(bottom, {-1.5f, -2.5f});
  InputSystem::PointerUp(4, ScreenOf({-1.5f, -2.5f}));
  harness->Frames(1);
}

TEST_F(MatchTest, TheComputerAttacksAndDefendsAtTheSpeedsOfItsDifficulty) {
  struct Case { int difficult; float min1, top; };
  const Case cases[] = {{0, 0.3f, 10}, {1, 0.4f, 15}, {2, 0.5f, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficult);
    StartAgainstComputer(c.difficult);
    Rigidbody2D* ai = Body("Player2");
    Puck()->SetPosition({2, 1.5f});
    Puck()->SetVelocity({});
    ai->SetPosition({-1.5f, 4});
    harness->Frames(1);
    for (int step = 0; step < 3; ++step) {
      Vec2 before = ai->position();
      harness->Frames(1);
      float moved = Vec2::Distance(before, ai->position());
      EXPECT_GE(moved, c.min1 * c.top * 0.02f - 1e-3f);
      EXPECT_LE(moved, c.top * 0.02f + 1e-3f);
    }
    // The puck in the other half: back towards its starting height, slowly.
    Puck()->SetPosition({-2, -2});
    harness->Frames(1);
    for (int step = 0; step < 3; ++step) {
      Vec2 before = ai->position();
      harness->Frames(1);
      float moved = Vec2::Distance(before, ai->position());
      EXPECT_GE(moved, 0.1f * c.top * 0.02f - 1e-3f);
      EXPECT_LE(moved, 0.3f * c.top * 0.02f + 1e-3f);
    }
  }
}

TEST_F(MatchTest, AGoalCountsOnceAndThePuckReturnsAfterASecondOfRealTime) {
  StartTwoPlayers();
  Time::SetTimeScale(0.5f);  // the wait is real time all the same
  Shoot({0.3f, -4.3f}, {0, -8});
  ASSERT_TRUE(harness->RunUntil([this] { return Score()->board.aiScore == 1; }, 1));
  EXPECT_TRUE(PuckScript::WasGoal);
  EXPECT_EQ(Score()->AiScoreTxt->text, "1");
  Shot("hockey-goal");
  EXPECT_LT(Puck()->velocity().Length(), 1.f) << "slowed in the goal";
  // Sent into the goal again before the reset: nothing more is scored.
  Shoot({-0.3f, -5}, {0, -6});
  harness->Seconds(0.5);
  EXPECT_EQ(Score()->board.aiScore, 1);
  ASSERT_TRUE(harness->RunUntil([] { return !PuckScript::WasGoal; }, 1));
  harness->Frames(1);
  ExpectAt(Puck(), {0, -1}, 1e-3f);  // on the side that conceded
  EXPECT_EQ(Puck()->velocity(), Vec2(0, 0));
  Time::SetTimeScale(1);
  // The top goal: player 1 scores, the puck goes to the top side.
  Shoot({0.3f, 4.3f}, {0, 8});
  ASSERT_TRUE(harness->RunUntil([this] { return Score()->board.playerScore == 1; }, 1));
  harness->Seconds(1.1);
  ExpectAt(Puck(), {0, 1}, 1e-3f);
  EXPECT_FALSE(Shown("PopupResult")) << "two players never finish";
}

TEST_F(MatchTest, ThePuckIsCappedInSpeedAndPaddlesSpeedItUp) {
  StartTwoPlayers();
  Shoot({-1, 0}, {40, 10});
  harness->Frames(1);
  EXPECT_LE(Puck()->velocity().Length(), Game()->PuckScriptInstance->MaxSpeed + 1e-3f);
  Vec2 v = Puck()->velocity();
  EXPECT_NEAR(v.y / v.x, 0.25f, 1e-3f) << "the direction is kept";
  // Straight at the bottom paddle: it leaves faster than it came, bounce and boost together.
  Shoot({0, -2}, {0, -5});
  ASSERT_TRUE(harness->RunUntil([this] { return Puck()->velocity().y > 0; }, 1));
  EXPECT_GT(Puck()->velocity().y, 5.f);
}

TEST_F(MatchTest, AWholeMatchAgainstTheComputerEndsAtTheFifthGoal) {
  StartAgainstComputer(0);
  // Player 1 takes its paddle off to the side and lets the computer's shots in.
  Rigidbody2D* bottom = Body("Player1");
  InputSystem::PointerDown(5, ScreenOf(bottom->position()));
  harness->Frames(1);
  InputSystem::PointerMove(5, ScreenOf({-2.4f, -1}));
  harness->Frames(2);
  InputSystem::PointerUp(5, ScreenOf({-2.4f, -1}));
  for (int goal = 1; goal <= 5; ++goal) {
    ASSERT_TRUE(harness->RunUntil([] { return !PuckScript::WasGoal; }, 2));
    Shoot({0.4f, -2}, {0, -12});
    ASSERT_TRUE(harness->RunUntil([this, goal] { return Score()->board.aiScore == goal; }, 2)) << goal;
  }
  EXPECT_FALSE(Game()->IsPlaying);
  ASSERT_TRUE(harness->RunUntil([this] { return Shown("PopupResult"); }, 3));
  harness->Seconds(0.4);
  Shot("hockey-result-lose");
  EXPECT_EQ(Game()->ResultHockey->TextResult->text, "YOU LOSE");
  EXPECT_TRUE(Shown("ButtonReplay"));
  EXPECT_FALSE(Shown("ButtonNext"));
  ASSERT_TRUE(harness->Tap("ButtonReplay"));
  harness->Seconds(0.5);
  EXPECT_FALSE(Shown("PopupResult"));
  EXPECT_TRUE(Game()->IsPlaying);
  EXPECT_EQ(Score()->board.aiScore, 0);
  EXPECT_EQ(Score()->AiScoreTxt->text, "0");
}

}  // namespace
}  // namespace twelve::hockey::test
