/*
 * Drives a BallRules object by hand, with contacts and fixed positions instead of a physics scene.
 * Contacts set its state, then Frame advances its clocks and reports an outcome once, on the frame
 * that decides it. Each case starts from a fresh object because a decided one stays decided.
 */
#include "games/hexafall/rules/BallRules.h"

#include <gtest/gtest.h>

namespace twelve::hexafall {
namespace {

// Runs frames of 0.1 s.
Outcome RunFrames(BallRules& b, float seconds, float x, float y, float floor) {
  Outcome last = Outcome::None;
  for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
    Outcome o = b.Frame(0.1f, x, y, floor);
    // Frames after the deciding one return None, so the outcome is kept rather than overwritten.
    if (o != Outcome::None) last = o;
  }
  return last;
}

TEST(HexaBallTest, TimeOnTheFinishIsSummedOverContacts) {
  BallRules b;
  b.ContactBegan(true);
  EXPECT_EQ(RunFrames(b, 0.6f, 0, 0, -5), Outcome::None);
  b.ContactEnded(true);
  EXPECT_EQ(RunFrames(b, 0.5f, 0, 0, -5), Outcome::None);  // off the finish: the count waits
  b.ContactBegan(true);
  EXPECT_EQ(RunFrames(b, 0.3f, 0, 0, -5), Outcome::None);
  // 0.6 s and 0.3 s on the finish leave the win 0.1 s short; this frame completes the second.
  EXPECT_EQ(b.Frame(0.1f, 0, 0, -5), Outcome::Win);
  EXPECT_TRUE(b.IsWin);
  EXPECT_EQ(b.Frame(0.1f, 9, 0, -5), Outcome::None);  // decided: nothing more
}

TEST(HexaBallTest, LeavingThePlayAreaLosesOnlyASecondAfterTheLastContact) {
  struct Case {
    const char* name;
    float x, y, seconds;
    Outcome outcome;
  };
  const Case cases[] = {
      {"still on a block inside the area", 0, 0, 30, Outcome::None},
      {"past the right edge, half a second", 4.9f, 0, 0.5f, Outcome::None},
      {"past the right edge, a second", 4.9f, 0, 1.05f, Outcome::Lose},
      {"past the left edge", -4.9f, 0, 1.05f, Outcome::Lose},
      {"1.9 below the floor for two seconds", 0, -6.9f, 2, Outcome::None},
      {"2.1 below the floor", 0, -7.1f, 1.05f, Outcome::Lose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BallRules b;
    b.ContactBegan(false);
    EXPECT_EQ(RunFrames(b, c.seconds, c.x, c.y, -5), c.outcome);
  }
}

TEST(HexaBallTest, AContactRestartsTheLossClockAndEndsNothingOnceDecided) {
  BallRules b;
  // Without the restart, 0.8 + 0.8 s outside would already lose; counted from the contact, the
  // loss comes within the last 0.3 s.
  RunFrames(b, 0.8f, 5, 0, -5);
  b.ContactBegan(false);
  EXPECT_EQ(RunFrames(b, 0.8f, 5, 0, -5), Outcome::None);
  EXPECT_EQ(RunFrames(b, 0.3f, 5, 0, -5), Outcome::Lose);
  b.ContactBegan(true);
  EXPECT_FALSE(b.CheckWin);
}

}  // namespace
}  // namespace twelve::hexafall
