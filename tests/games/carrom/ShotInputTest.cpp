// The player's pull-and-release shot: where a press takes the striker, the dead zone, the power and its
// dots, the aim from the finger to the striker, the slider during a hold, and who may shoot.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/games/carrom/CarromFixture.h"

using namespace twelve;
using namespace twelve::carrom;
using namespace twelve::carrom::testing;

namespace {

// Feeds the shot input scripted finger frames, then checks the board, the game and the recorded
// events. Aiming starts a game at a chosen hint step, and Pull sends press, hold and release in
// that order on a clock of its own. That clock advances one kFrame per call, so the length of a
// hold is set by the number of frames sent, not by real time.
constexpr double kFrame = 1.0 / 60;

struct Pull {
  Table& t;
  double now = 0;
  // The clock moves before the input sees the frame, so the press of a new Pull arrives at 1/60 s
  // and not at 0.
  void Frame(bool down, bool held, bool up, const CVector3& at) {
    now += kFrame;
    t.input.Frame({down, held, up, at}, now, kFrame);
  }
  // Press at `from`, move to `to` over `seconds`, release there.
  void Run(const CVector3& from, const CVector3& to, double seconds) {
    Frame(true, true, false, from);
    // At least one held frame is sent, so even a very short pull reaches `to` before the release.
    int frames = std::max(1, static_cast<int>(seconds / kFrame));
    for (int i = 1; i <= frames; ++i) Frame(false, true, false, from + (to - from) * (static_cast<double>(i) / frames));
    Frame(false, false, true, to);
  }
};

// Step 2 means the hints are done, so a pull can shoot; steps 0 and 1 are the two hints.
Table& Aiming(Table& t, int tutStep = 2) {
  t.game.StartGame(tutStep);
  return t;
}

TEST(CarromShotInput, APullBeyondTheDeadZoneShootsFromTheFingerTowardsTheStriker) {
  // The ratios fit (distance - 0.5) / 2.4, capped at 1: 1.7 gives 0.5, 0.8 gives 0.125 and 5 stays
  // at 1. Speed is 30 times the ratio, so the last case leaves at 3.75.
  struct Case {
    const char* what;
    CVector3 offset;  // finger's release point from the striker
    double ratio;
    CVector3 direction;
    ECarromSound sound;
  } cases[] = {
      {"straight down the board: shot straight up", {0, -2.9, 0}, 1, {0, 1, 0}, ECarromSound::CueStrong},
      {"beyond the full pull", {0, -5, 0}, 1, {0, 1, 0}, ECarromSound::CueStrong},
      {"finger above: shot straight down", {0, 1.7, 0}, 0.5, {0, -1, 0}, ECarromSound::CueWeak},
      {"from the right: shot to the left", {0.8, 0, 0}, 0.125, {-1, 0, 0}, ECarromSound::CueWeak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t;
    Aiming(t);
    const CVector3 s = t.board.Striker().Position;
    Pull{t}.Run(s, s + c.offset, 0.3);
    ASSERT_EQ(t.board.PoolState, CarromBoard::EPoolState::Moving);
    EXPECT_FALSE(t.board.CueVisible);
    EXPECT_FALSE(t.input.RadiusVisible);
    const CVector3 v = t.board.Striker().Velocity;
    EXPECT_NEAR(v.magnitude(), 30 * c.ratio, 1e-4);
    EXPECT_NEAR((CVector3::Normalize(v) - c.direction).magnitude(), 0, 1e-9);
    EXPECT_EQ(t.events.sounds.back(), c.sound);
    EXPECT_EQ(t.events.slider.back(), "hide 0") << "the slider cannot move a running striker";
  }
}

TEST(CarromShotInput, AReleaseInsideTheDeadZoneCancelsAndGivesTheSliderBack) {
  Table u;
  Aiming(u);
  const CVector3 s2 = u.board.Striker().Position;
  Pull cancel{u};
  cancel.Frame(true, true, false, s2);
  // Twelve held frames last 0.2 s, enough to pass the 0.15 s after which the slider hides.
  for (int i = 0; i < 12; ++i) cancel.Frame(false, true, false, s2 + CVector3(0, -1.45, 0));
  EXPECT_EQ(std::count(u.input.ListDot.begin(), u.input.ListDot.end(), true), 3);
  EXPECT_EQ(std::count(u.input.ListDot2.begin(), u.input.ListDot2.end(), true), 2);
  EXPECT_EQ(u.events.slider.back(), "hide 0") << "hidden after 0.15 s of hold";
  cancel.Frame(false, true, false, s2 + CVector3(0, -0.3, 0));
  EXPECT_EQ(std::count(u.input.ListDot.begin(), u.input.ListDot.end(), true), 3) << "the dead zone keeps the dots";
  cancel.Frame(false, false, true, s2 + CVector3(0, -0.3, 0));
  EXPECT_EQ(u.board.PoolState, CarromBoard::EPoolState::CueRotate);
  EXPECT_TRUE(u.input.RadiusVisible);
  EXPECT_EQ(u.events.slider.back(), "show 0");
}

TEST(CarromShotInput, NoShotFromAPressOffTheStrikerAtTheFirstHintOrOnTheComputersTurn) {
  struct Case {
    const char* what;
    EPoolMode mode;
    int turn;
    int tutStep;
    double pressOffset;
  } cases[] = {{"a press 0.44 from the striker", EPoolMode::Single2, 0, 2, 0.44},
               {"the first hint wants the striker moved", EPoolMode::Single2, 0, 0, 0},
               {"the computer's turn", EPoolMode::Single1, 1, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(c.mode);
    t.game.Turn = c.turn;
    Aiming(t, c.tutStep);
    // The checks below expect a still striker, so a shot by the computer itself must not get in
    // the way.
    t.bot.Cancel();
    const CVector3 s = t.board.Striker().Position;
    // The finger ends 3 below the striker, which would be a full-power shot if the pull were
    // accepted.
    Pull{t}.Run(s + CVector3(c.pressOffset, 0, 0), s + CVector3(0, -3, 0), 0.3);
    EXPECT_EQ(t.board.PoolState, CarromBoard::EPoolState::CueRotate);
    EXPECT_EQ(t.board.Striker().Velocity, CVector3(0, 0, 0));
  }
}

TEST(CarromShotInput, AShotAtTheSecondHintFinishesTheHints) {
  Table t;
  Aiming(t, 1);
  const CVector3 s = t.board.Striker().Position;
  Pull{t}.Run(s, s + CVector3(0, -2, 0), 0.2);
  EXPECT_EQ(t.game.TutStep, 2);
  EXPECT_EQ(t.events.tutSteps, std::vector<int>{2});
}

}  // namespace
