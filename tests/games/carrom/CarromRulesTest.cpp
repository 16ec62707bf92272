// The rules after a shot as a table: what falls, what counts for whom, who shoots next, the queen and its
// marks, the striker foul and the life lost by the side that shot, the last life, and the win.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/games/carrom/CarromFixture.h"

using namespace twelve;
using namespace twelve::carrom;
using namespace twelve::carrom::testing;

namespace {

// Feeds finished shots to the match rules and compares the turn, counts, queen marks and lives of
// both sides with a table. Sides holds those six numbers before and after a shot, Read takes them
// from the controller and Expect compares them. No disc is rolled: the test marks the fallen ones
// itself, fills BallsFall and lets one FixedUpdate hand the shot over. The later tests cover the
// start of a match, the striker slider and the first hint.
struct Sides {
  int count0 = 0, count1 = 0, red0 = 0, red1 = 0, hp0 = 3, hp1 = 3;
};

// One shot with the match as it stood before and as it must stand after. The braces of a Sides
// read as pieces of side 0 and 1, queen marks of 0 and 1, then lives of 0 and 1. queenOut means
// that the queen fell in an earlier shot, so she is off the board but not in fallen.
struct ShotCase {
  const char* what;
  int turn;
  Sides before;
  bool queenOut;
  std::vector<int> fallen;  // ids, in the order they fell
  int turnAfter;
  Sides after;
  bool queenOnBoard;
  int winner;  // -1: play on
};

// In these rows ids 1, 4 and 5 are side 0's pieces, 2 and 3 are side 1's, 0 is the striker and 19
// the queen. Take {1, 0} shot by side 0 with its mark at 1: its count goes from 0 to 1, the
// striker costs a life, 3 to 2, the mark goes back to 0, the queen returns and side 1 shoots next.
const ShotCase kShots[] = {
    {"an own piece keeps the turn", 0, {}, false, {1}, 0, {1, 0, 0, 0, 3, 3}, true, -1},
    {"only opponent pieces count for the opponent and pass", 0, {}, false, {2, 3}, 1, {0, 2, 0, 0, 3, 3}, true, -1},
    {"nothing falling passes", 1, {}, false, {}, 0, {}, true, -1},
    {"the queen alone keeps the turn and stays off", 0, {}, false, {19}, 0, {0, 0, 1, 0, 3, 3}, false, -1},
    {"the next pot sets the mark back to 0", 0, {0, 0, 1, 0, 3, 3}, true, {4}, 0, {1, 0, 0, 0, 3, 3}, false, -1},
    {"a failed shot brings the queen back and clears both marks", 0, {2, 0, 1, 0, 3, 3}, true, {}, 1,
     {2, 0, 0, 0, 3, 3}, true, -1},
    {"own piece with the striker: counts, passes, a life and the queen back", 0, {0, 0, 1, 0, 3, 3}, true, {1, 0}, 1,
     {1, 0, 0, 0, 2, 3}, true, -1},
    {"the striker alone costs the shooter's life", 1, {}, false, {0}, 0, {0, 0, 0, 0, 3, 2}, true, -1},
    {"the queen with the striker is a foul", 0, {}, false, {19, 0}, 1, {0, 0, 0, 0, 2, 3}, true, -1},
    {"the last life ends the match for the other side", 1, {3, 4, 0, 0, 2, 1}, false, {0}, 0, {3, 4, 0, 0, 2, 0},
     true, 0},
    {"the queen with the ninth piece wins", 0, {8, 0, 0, 0, 3, 3}, false, {19, 5}, 0, {9, 0, 1, 0, 3, 3}, false, 0},
    {"the queen once nine are counted wins", 1, {0, 9, 0, 0, 3, 3}, false, {19}, 1, {0, 9, 0, 1, 3, 3}, false, 1},
    {"nine with the queen from an earlier shot do not win", 0, {8, 0, 1, 0, 3, 3}, true, {5}, 0, {9, 0, 0, 0, 3, 3},
     false, -1},
    {"the opponent's ninth piece does not end the match", 0, {0, 8, 0, 0, 3, 3}, false, {2}, 1, {0, 9, 0, 0, 3, 3},
     true, -1},
};

// The values are matched to the fields by position, so their order here must follow the
// declaration of Sides.
Sides Read(const CarromGameController& g) {
  return {g.PlayerList[0].countBall, g.PlayerList[1].countBall, g.PlayerList[0].ballRed,
          g.PlayerList[1].ballRed,   g.PlayerList[0].HP,        g.PlayerList[1].HP};
}

void Expect(const Sides& got, const Sides& want) {
  EXPECT_EQ(got.count0, want.count0);
  EXPECT_EQ(got.count1, want.count1);
  EXPECT_EQ(got.red0, want.red0);
  EXPECT_EQ(got.red1, want.red1);
  EXPECT_EQ(got.hp0, want.hp0);
  EXPECT_EQ(got.hp1, want.hp1);
}

TEST(CarromRules, ShotsTable) {
  for (const ShotCase& c : kShots) {
    SCOPED_TRACE(c.what);
    Table t;
    // Turn is set before StartGame, which keeps it, while counts and lives have to be written
    // afterwards because StartGame puts them back to 0 and 3.
    t.game.Turn = c.turn;
    t.game.StartGame(2);
    auto& p = t.game.PlayerList;
    p[0].countBall = c.before.count0;
    p[1].countBall = c.before.count1;
    p[0].ballRed = c.before.red0;
    p[1].ballRed = c.before.red1;
    p[0].HP = c.before.hp0;
    p[1].HP = c.before.hp1;
    // Puts a disc into the state of a pocketed one at rest. The spot (6, 6) also serves as a mark:
    // a striker still found there later was not placed again.
    auto pocket = [&](int id) {
      CarromBall& b = t.Disc(IndexOfId(id));
      b.State = CarromBall::BallState::Hole;
      b.Visible = false;
      b.SetAllPosition({6, 6, 0});
    };
    if (c.queenOut) pocket(kQueenId);
    for (int id : c.fallen) pocket(id);
    // The rules learn from this list what fell in the current shot, so a queen taken out through
    // queenOut must not appear in it.
    t.board.BallsFall = c.fallen;
    t.board.PoolState = CarromBoard::EPoolState::Moving;
    t.board.FixedUpdate();  // every disc rests: the board hands over to the rules

    EXPECT_EQ(t.game.Turn, c.turnAfter);
    Expect(Read(t.game), c.after);
    EXPECT_EQ(t.Disc(kQueenIndex).IsAlive(), c.queenOnBoard);
    EXPECT_EQ(t.events.gameOvers, c.winner >= 0 ? 1 : 0);
    if (c.winner >= 0) {
      EXPECT_EQ(t.events.gameOverSide, c.winner);
      EXPECT_EQ(t.events.gameOverName, c.winner == 0 ? "Player 1" : "Player 2");
      // Once the match is over nobody may aim, so the board must not go back to CueRotate or show
      // the cue.
      EXPECT_NE(t.board.PoolState, CarromBoard::EPoolState::CueRotate);
      EXPECT_FALSE(t.board.CueVisible);
      // This holds only where the striker fell; in the other winning rows it never went to (6, 6).
      if (t.board.CheckBallFall(kStrikerId))
        EXPECT_EQ(t.board.Striker().Position, CVector3(6, 6, 0)) << "the striker is not placed once the match is over";
    } else {
      EXPECT_EQ(t.board.PoolState, CarromBoard::EPoolState::CueRotate);
      EXPECT_TRUE(t.board.Striker().IsAlive());
      EXPECT_EQ(t.board.Striker().Position, CVector3(0, CarromBoard::Baseline(c.turnAfter), 0));
      // The counter goes from 1 to 2 with every finished shot that plays on, even when the same
      // side keeps the turn.
      EXPECT_EQ(t.game.CountTurn, 2);
    }
  }
}

TEST(CarromRules, AMatchStartNamesTheSidesAndKeepsTheTurnOfTheLastMatch) {
  struct Case {
    EPoolMode mode;
    const char* second;
  } cases[] = {{EPoolMode::Single2, "Player 2"}, {EPoolMode::Single1, "AI"}};
  for (const Case& c : cases) {
    Table t(c.mode);
    t.game.Turn = 1;
    // These stand for what an earlier match left behind: the 5 pieces and the single life must be
    // reset, while Turn is carried over.
    t.game.PlayerList[0].countBall = 5;
    t.game.PlayerList[1].HP = 1;
    t.game.StartGame(2);
    EXPECT_EQ(t.game.PlayerList[0].TextName, "Player 1");
    EXPECT_EQ(t.game.PlayerList[1].TextName, c.second);
    EXPECT_EQ(t.game.Turn, 1);
    EXPECT_EQ(t.game.CountTurn, 1);
    EXPECT_EQ(t.board.Striker().Position, CVector3(0, 3.214f, 0));
    EXPECT_EQ(t.game.PlayerList[0].countBall, 0);
    EXPECT_EQ(t.game.PlayerList[1].HP, 3);
    if (c.mode == EPoolMode::Single1) {
      EXPECT_TRUE(t.bot.IsBusy()) << "the computer opens";
      // While the computer is to shoot, both sliders are hidden. With two players side 1 gets its
      // slider and only side 0's is hidden.
      EXPECT_EQ(t.events.slider, (std::vector<std::string>{"hide 0", "hide 1"}));
    } else {
      EXPECT_EQ(t.events.slider, (std::vector<std::string>{"turn 1", "hide 0"}));
    }
  }
}

TEST(CarromRules, TheSliderMovesTheStrikerOnlyForTheSideToShootWhileAiming) {
  Table t(EPoolMode::Single1);
  t.game.StartGame(2);  // side 0 opens
  t.game.ChangeSlider(1, 1);
  EXPECT_EQ(t.board.Striker().Position.x, 0) << "not side 1's turn";
  t.game.ChangeSlider(0, 1);
  EXPECT_NEAR(t.board.Striker().Position.x, 2.065, 1e-6);
  t.board.PoolState = CarromBoard::EPoolState::Moving;
  // Were it accepted, this value would take the striker away from 2.065, so an unchanged place
  // shows that the call was ignored.
  t.game.ChangeSlider(0, 0);
  EXPECT_NEAR(t.board.Striker().Position.x, 2.065, 1e-6) << "a running shot is left alone";
}

TEST(CarromRules, TheFirstHintMovesOnOnlyWhenTheSliderIsLeftOffItsMiddle) {
  Table t;
  t.game.StartGame(0);
  t.game.OnSliderPointDown();
  // 0.5 is the slider's middle, so letting go there leaves the hint at step 0, whereas 0.7 takes
  // it to step 1.
  t.game.OnSliderPointUp(0.5f);
  EXPECT_EQ(t.game.TutStep, 0);
  t.game.OnSliderPointUp(0.7f);
  EXPECT_EQ(t.game.TutStep, 1);
  // The recorder keeps only steps reported with the store flag, so the single entry also shows
  // that the step was stored just once.
  EXPECT_EQ(t.events.tutSteps, std::vector<int>{1}) << "the new step is stored";
  t.game.OnSliderPointUp(0.2f);
  EXPECT_EQ(t.game.TutStep, 1) << "the slider plays no part after the first hint";
}

}  // namespace
