// The first levels played headless from the shipped resource: the tutorials by their taps, the next
// levels by the solver's moves, each to the result popup and on with Next; Replay and the review ask.
#include "tests/games/watersort/scene/WaterSortSceneFixture.h"
#include "tools/watersort/Solver.h"

namespace twelve::watersort::test {
namespace {

class WaterSortPlayThrough : public WaterSortSceneTest {
 protected:
  // The solver starts from the board as it stands, so this works right after a level opens or
  // restarts. Each pour waits for the bottles to settle before the next one. A fatal assertion
  // inside Pour returns only from Pour, so the wrapper is needed to end the loop at the first
  // failed move.
  void PlaySolved() {
    const SolveResult solved = Solve(Game().Contents());
    ASSERT_TRUE(solved.moves.has_value()) << Board();
    for (const HistoryMove& m : *solved.moves) {
      ASSERT_NO_FATAL_FAILURE(Pour(m.FromBottleID, m.ToBottleID)) << m.FromBottleID << " -> " << m.ToBottleID;
      ASSERT_FALSE(HasFailure()) << Board();
    }
  }
  // Being active is not enough: the popup's group must also reach full alpha, within six seconds,
  // before a test taps its buttons.
  void WaitForPopup() {
    ASSERT_TRUE(harness->RunUntil([this] { return Shown("PopupResult") && Game().ResultController->Group->alpha >= 1; }, 6));
  }
};

TEST_F(WaterSortPlayThrough, FirstLevelsToTheResultPopupAndOn) {
  Open(0);
  Tap(0);
  Tap(1);
  Settle();
  WaitForPopup();
  EXPECT_EQ(Prefs::GetInt("LevelWaterSort", -1), 1);
  Screenshot("result_popup.png");
  harness->Tap("ButtonNext");
  harness->Frames(30);
  EXPECT_FALSE(Shown("PopupResult"));

  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(Game().Level, level);
    EXPECT_EQ(Game().MaxBottle, level == 1 ? 3 : 5);
    if (level == 1) {
      EXPECT_EQ(Status(), kTutorialSameColour);
      Screenshot("tutorial_level1.png");
    }
    EXPECT_EQ(Time::timeScale(), 2);
    PlaySolved();
    ASSERT_TRUE(Game().IsWin);
    // The win itself stores the next level, before Next is tapped: with level 1 just won, the
    // store already holds 2.
    EXPECT_EQ(Prefs::GetInt("LevelWaterSort", -1), level + 1);
    WaitForPopup();
    harness->Tap("ButtonNext");
    harness->Frames(30);
  }
  EXPECT_EQ(Game().Level, 5);
  EXPECT_EQ(Prefs::GetInt("LevelWaterSort", -1), 5);
  int starts = 0;
  for (const std::string& name : analytics->Names()) starts += name == "Play_WaterSort";
  // Levels 0 to 4 were played and level 5 has just opened, so six starts are logged.
  EXPECT_EQ(starts, 6);
  EXPECT_TRUE(review->requests.empty());
}

TEST_F(WaterSortPlayThrough, ReplayKeepsTheLevelAndNextFromTenAsksForTheReviewOnce) {
  Open(9);
  EXPECT_TRUE(review->requests.empty()) << "opening the scene does not ask";
  PlaySolved();
  WaitForPopup();
  EXPECT_EQ(Prefs::GetInt("LevelWaterSort", -1), 10);
  harness->Tap("ButtonReplay");
  harness->Frames(30);
  // The store already says 10, yet Replay stays on the level just won.
  EXPECT_EQ(Game().Level, 9);
  EXPECT_TRUE(review->requests.empty()) << "level 9 is below ten";
  PlaySolved();
  WaitForPopup();
  harness->Tap("ButtonNext");
  harness->Frames(2);
  EXPECT_EQ(Game().Level, 10);
  EXPECT_EQ(review->requests.size(), 1u);
  EXPECT_EQ(Prefs::GetInt("RateGame", 0), 1);
  Game().OnButtonReset();
  harness->Frames(2);
  EXPECT_EQ(review->requests.size(), 1u) << "asked once";
}

TEST_F(WaterSortPlayThrough, TheLevelStoreIsFilledOncePerRun) {
  Open(2);
  // Counted after the first opening; a second visit that appended the lines again would turn 1098
  // into 2196.
  const size_t lines = Data::Levels.size();
  EXPECT_GE(lines, 1098u);
  Controller::Instance->LoadScene("Home", false);
  // Scene changes run over several frames, so the next load waits until this one has finished.
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  EXPECT_EQ(Time::timeScale(), 1) << "leaving the scene puts the clock back";
  Controller::Instance->LoadScene("WaterSort", false);
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  harness->Frames(2);
  EXPECT_EQ(Data::Levels.size(), lines);
}

}  // namespace
}  // namespace twelve::watersort::test
