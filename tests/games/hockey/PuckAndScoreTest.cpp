// The puck's contact rules by tag, its speed cap and places, and the end of a match.
#include <gtest/gtest.h>

#include "games/hockey/rules/PuckRules.h"
#include "games/hockey/rules/ScoreBoard.h"

namespace twelve::hockey {
namespace {

// A pending goal silences only further goals; walls and paddles still register. Each wall has its
// own direction number, 0 to 3, and a nudge of 0.1 pointing away from it, while other contacts
// carry -1 and no nudge.
TEST(PuckRules, ContactsByTag) {
  struct Case { const char* tag; bool pending; ContactKind kind; int direction; Point nudge; };
  const Case cases[] = {
      {"Player2Goal", false, ContactKind::GoalForPlayer1, -1, {}},
      {"Player1Goal", false, ContactKind::GoalForTop, -1, {}},
      {"Player1Goal", true, ContactKind::None, -1, {}},  // bouncing in the goal scores once
      {"GoTrai", true, ContactKind::Wall, 0, {0.1f, 0}},
      {"GoPhai", false, ContactKind::Wall, 1, {-0.1f, 0}},
      {"GoTren", false, ContactKind::Wall, 2, {0, -0.1f}},
      {"GoDuoi", false, ContactKind::Wall, 3, {0, 0.1f}},
      {"Player1", false, ContactKind::Paddle, -1, {}},
      {"Player2", true, ContactKind::Paddle, -1, {}},
      {"Untagged", false, ContactKind::None, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PuckContact got = ClassifyContact(c.tag, c.pending);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.direction, c.direction);
    EXPECT_EQ(got.nudge, c.nudge);
  }
}

TEST(PuckRules, SpeedCapKeepsTheDirectionAndPlacesFollowTheLoser) {
  // Length 10 is scaled by 5 / 10, so both components halve.
  EXPECT_EQ(CapSpeed({6, 8}, 5), (Point{3, 4}));
  EXPECT_EQ(CapSpeed({3, 4}, 5), (Point{3, 4}));
  // A resting puck has no direction to scale; it must stay at zero rather than divide by its
  // length.
  EXPECT_EQ(CapSpeed({0, 0}, 5), (Point{0, 0}));
  EXPECT_EQ(ResetPlace(true), (Point{0, -1}));
  EXPECT_EQ(ResetPlace(false), (Point{0, 1}));
  // The replay side is chosen by number, and 1 gives the upper place, where ResetPlace(true) gives
  // the lower.
  EXPECT_EQ(ReplayPlace(1), (Point{0, 1}));
  EXPECT_EQ(ReplayPlace(2), (Point{0, -1}));
  EXPECT_FLOAT_EQ(SparkHeading(2), -90) << "off the top wall, down into the table";
}

TEST(ScoreBoard, TheFifthGoalEndsAMatchAgainstTheComputerOnly) {
  ScoreBoard vsComputer;
  // Four goals each make eight in total with no result, so the limit applies to one side's score
  // and not to the sum. The second argument is the mode: 1 against the computer, 2 for two
  // players.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(vsComputer.Increment(ScoreSide::AiScore, 1), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(vsComputer.Increment(ScoreSide::PlayerScore, 1), 0);
  EXPECT_EQ(vsComputer.Increment(ScoreSide::PlayerScore, 1), 1);
  ScoreBoard lost;
  for (int i = 0; i < 4; ++i) lost.Increment(ScoreSide::AiScore, 1);
  // The result tells who won: 1 for the player, 2 for the computer, 0 while the match goes on.
  EXPECT_EQ(lost.Increment(ScoreSide::AiScore, 1), 2);
  ScoreBoard twoPlayers;
  // Runs one goal past the limit, so a match ending at five would show up here.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(twoPlayers.Increment(ScoreSide::AiScore, 2), 0);
  EXPECT_EQ(twoPlayers.aiScore, 6);
}

}  // namespace
}  // namespace twelve::hockey
