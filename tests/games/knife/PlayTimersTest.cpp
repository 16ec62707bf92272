#include <gtest/gtest.h>

#include "games/knife/rules/PlayTimers.h"

namespace twelve::knife {
namespace {

TEST(KnifeOffer, CountdownRunsAboutTenSeconds) {
  OfferCountdown c;
  int ticks = 1;
  while (c.Tick()) ++ticks;
  // Single-precision steps of 0.01 from 1: the hundredth tick leaves a hair above 0 or none.
  EXPECT_GE(ticks, 100);
  EXPECT_LE(ticks, 101);
  c.Reset();
  EXPECT_FLOAT_EQ(c.fill(), 1.0f);
  c.Tick();
  EXPECT_FLOAT_EQ(c.fill(), 0.99f);
}

TEST(KnifeBackKey, OnlyASecondReleaseWithinThreeSecondsQuits) {
  struct Row {
    std::vector<double> releases;
    bool quits;
  } rows[] = {
      {{0.5}, false},            // the first release never quits, even at launch
      {{1.0, 3.9}, true},        // 2.9 s apart
      {{1.0, 4.0}, false},       // 3.0 s apart: the second only restarts the window
      {{1.0, 4.0, 6.9}, true},   // ... and a third within 3 s of it quits
      {{1.0, 10.0, 13.5}, false},
  };
  for (const Row& r : rows) {
    BackPressWindow w;
    bool quit = false;
    for (double t : r.releases) quit = w.Release(t);
    EXPECT_EQ(quit, r.quits) << r.releases.size() << " releases, last at " << r.releases.back();
  }
}

}  // namespace
}  // namespace twelve::knife
