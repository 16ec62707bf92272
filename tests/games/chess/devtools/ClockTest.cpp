// The clock's labels: minutes and seconds, the tenths in their smaller label under the threshold, the
// low-time colour from the whole seconds, the faded look off turn, and running down only on its turn.
#include "games/chess/devtools/Clock.h"
#include "platform/ui/Canvas.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

// A Clock is built on a canvas in the empty scene, its two labels are wired by hand, and one frame
// runs before each test body. The table test sets the turn and the seconds and calls Refresh
// itself, so no passing time gets into the expected texts. The other test lets harness time run
// and reads the seconds back, which ties the countdown to isTurnToMove.
class ClockTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    GameObject* canvas = UI::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    clock_ = UI::CreateObject("Clock", canvas)->AddComponent<Clock>();
    clock_->timerUI = UI::CreateObject("Time", clock_->gameObject())->AddComponent<Text>();
    clock_->timerUI->fontSize = 40;
    clock_->decimalUI = UI::CreateObject("Tenths", clock_->gameObject())->AddComponent<Text>();
    // Set before the first frame, because the clock must hold these 125 seconds as its remaining
    // time once that frame has run.
    clock_->startSeconds = 125;
    harness_->Frames(1);
  }
  Clock* clock_ = nullptr;
};

TEST_F(ClockTest, TextAndColourRules) {
  struct Case {
    float seconds;
    bool turn;
    const char* time;
    const char* tenths;
    bool low;
  };
  // Times are cut, not rounded: 125.4 is 2 * 60 + 5 and gives 02:05, and 9.96 gives .9 rather than
  // 10.0.
  const Case cases[] = {
      {125.4f, true, "02:05", "", false},
      {10.96f, true, "00:10", "", true},   // low colour already; tenths from 10 s down
      {9.96f, true, "00:09", ".9", true},
      {3.25f, false, "00:03", ".2", true},
      {0.0f, true, "00:00", ".0", true},
  };
  for (const Case& c : cases) {
    clock_->isTurnToMove = c.turn;
    clock_->SetSecondsRemaining(c.seconds);
    clock_->Refresh();
    EXPECT_EQ(clock_->timerUI->text, c.time) << c.seconds;
    EXPECT_EQ(clock_->decimalUI->text, c.tenths) << c.seconds;
    Color expected = c.low ? clock_->lowTimeCol : Color::White();
    EXPECT_EQ(clock_->timerUI->color.r, expected.r) << c.seconds;
    EXPECT_EQ(clock_->timerUI->color.g, expected.g) << c.seconds;
    // Alpha follows the turn, not the time, so the 3.25 s row is both low and faded.
    EXPECT_FLOAT_EQ(clock_->timerUI->color.a, c.turn ? 1.0f : clock_->inactiveAlpha) << c.seconds;
  }
  EXPECT_FLOAT_EQ(clock_->decimalUI->fontSize, 30) << "the tenths at 0.75 of the time's size";
  EXPECT_NE(clock_->TimerText().find("<size=30>"), std::string::npos);
}

TEST_F(ClockTest, RunsDownOnlyOnItsTurnAndStopsAtZero) {
  EXPECT_FLOAT_EQ(clock_->secondsRemaining(), 125);
  harness_->Seconds(1);
  EXPECT_FLOAT_EQ(clock_->secondsRemaining(), 125);
  clock_->isTurnToMove = true;
  // Half a second against a full second of running, so the countdown would pass zero if it were
  // not held there.
  clock_->SetSecondsRemaining(0.5f);
  harness_->Seconds(1);
  EXPECT_FLOAT_EQ(clock_->secondsRemaining(), 0);
  EXPECT_EQ(clock_->timerUI->text, "00:00");
}

}  // namespace
}  // namespace twelve::chess::devtools::test
