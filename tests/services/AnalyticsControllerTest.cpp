// The play-time list: first-run order, growth for a new game, seconds added on the way home, and the
// stored last game after 30 s away from home.
#include "services/AnalyticsController.h"

#include "services/ArrayPrefs.h"
#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

// Drives the play-time controller with a fake home screen whose button count stands for the number
// of games. On its first frame the controller loads or rebuilds the list, indexed by game id, and
// settles LastGame; after that, time counts only while the home object is inactive. SaveAnalytic
// adds that time to the last game's entry and stores the list. Prefs must therefore be seeded
// before Boot, and home must be hidden before Run for time to count.
class AnalyticsControllerTest : public test::ServiceTest {
 protected:
  // The home screen and the wrapper, woken together and given their first frame.
  void Boot(int buttons = 12) {
    // The home screen and its button count are in place before the first frame, when the
    // controller compares that count with the stored list.
    GameObject* homeObject = GameObject::Create("Home");
    home = homeObject->AddComponent<test::FakeHome>();
    home->buttons = buttons;
    wrapper = Make<AnalyticsController>();
    Engine::Frame(0.02f);
  }
  test::FakeHome* home = nullptr;
  AnalyticsController* wrapper = nullptr;
};

TEST_F(AnalyticsControllerTest, AFirstLaunchUsesTheFirstRunOrderInMemoryOnly) {
  Boot();
  EXPECT_EQ(wrapper->LastGame, -1);
  EXPECT_EQ(wrapper->ListCountPlayGame, (std::vector<int>{12, 11, 10, 9, 8, 5, 4, 3, 2, 1, 7, 6}));
  EXPECT_FALSE(Prefs::HasKey("ListCountPlayGame"));
  EXPECT_EQ(analytics->logins, 1);

  // The first game's seconds are stored with the first-run values on the way home.
  wrapper->LastGame = 4;
  home->gameObject()->SetActive(false);
  // Only whole seconds are added: 59.9 s away from home gives 59, so entry 4 goes from 8 to 67.
  // TimeGame then returns to 0, so the same time is not added twice.
  Run(59.9f, 0.1f);
  wrapper->SaveAnalytic();
  EXPECT_EQ(ArrayPrefs::GetIntArray("ListCountPlayGame"), (std::vector<int>{12, 11, 10, 9, 8 + 59, 5, 4, 3, 2, 1, 7, 6}));
  EXPECT_EQ(wrapper->TimeGame, 0);
}

TEST_F(AnalyticsControllerTest, AGameNewToTheInstallStartsAboveItsIdAndBecomesTheLastGame) {
  // Twelve stored entries against 13 buttons leave id 12 without one. It gets 12 + 1 = 13, and
  // LastGame becomes 12 in place of the stored 3.
  ArrayPrefs::SetIntArray("ListCountPlayGame", std::vector<int>(12, 100));
  Prefs::SetInt("LastGame", 3);
  Boot(13);
  EXPECT_EQ(wrapper->LastGame, 12);
  ASSERT_EQ(wrapper->ListCountPlayGame.size(), 13u);
  EXPECT_EQ(wrapper->ListCountPlayGame[12], 13);
  EXPECT_EQ(ArrayPrefs::GetIntArray("ListCountPlayGame"), wrapper->ListCountPlayGame);
}

TEST_F(AnalyticsControllerTest, ADamagedStoredListIsRebuiltAndAStoredLastGameOutOfRangeAddsNothing) {
  // Unreadable text loads as an empty list, so all 12 games count as new and get id + 1, not the
  // first-run order. The last of them, 11, replaces the stored LastGame of 40.
  Prefs::SetString("ListCountPlayGame", "not an array");
  Prefs::SetInt("LastGame", 40);
  Boot();
  EXPECT_EQ(wrapper->ListCountPlayGame, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(wrapper->LastGame, 11);
  // Index 40 lies outside the 12 entries, so the 100 s are added nowhere and the list is stored
  // unchanged.
  wrapper->LastGame = 40;
  wrapper->TimeGame = 100;
  wrapper->SaveAnalytic();
  EXPECT_EQ(ArrayPrefs::GetIntArray("ListCountPlayGame"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(AnalyticsControllerTest, AStoredLastGameThatIsNoGameIsLoggedAndKeepsThePlayTimes) {
  struct Case {
    int stored;
    bool logged;
  };
  // Valid ids run from 0 to 11, so 12 is the first one past the end and 11 the last that passes
  // without a log line.
  for (Case c : {Case{40, true}, Case{12, true}, Case{-5, true}, Case{11, false}, Case{0, false}}) {
    SCOPED_TRACE(c.stored);
    Engine::Reset();
    Log::ClearCaptured();
    ArrayPrefs::SetIntArray("ListCountPlayGame", std::vector<int>(12, 100));
    Prefs::SetInt("LastGame", c.stored);
    Boot();
    EXPECT_EQ(Logged("is not a game of the play-time list"), c.logged);
    EXPECT_EQ(wrapper->ListCountPlayGame, std::vector<int>(12, 100)) << "no first-run values over the stored times";
  }
}

TEST_F(AnalyticsControllerTest, LastGameIsStoredOnlyAfter30SecondsAwayFromHome) {
  Boot();
  wrapper->LastGame = 6;
  Run(40);
  EXPECT_FALSE(Prefs::HasKey("LastGame")) << "the home screen is showing: nothing counts";
  EXPECT_EQ(wrapper->TimeGame, 0);

  home->gameObject()->SetActive(false);
  Run(29);
  EXPECT_FALSE(Prefs::HasKey("LastGame"));
  // 29 s plus 1.1 s passes the 30 s mark, which is when LastGame is written.
  Run(1.1f);
  EXPECT_EQ(Prefs::GetInt("LastGame", -1), 6);

  // Played time counts on the scaled clock.
  wrapper->TimeGame = 0;
  // At scale 2, 10 s of running adds 20 s of play; at scale 0 the next 10 s add nothing.
  Time::SetTimeScale(2);
  Run(10);
  EXPECT_NEAR(wrapper->TimeGame, 20, 0.1);
  Time::SetTimeScale(0);
  Run(10);
  EXPECT_NEAR(wrapper->TimeGame, 20, 0.1);
}

TEST_F(AnalyticsControllerTest, EventsAreGuarded) {
  Boot();
  wrapper->LogEvent("click_game");
  wrapper->LogEvent("Play_Chess", "level", 3.0f);
  // The first two names are joined with an underscore, giving Pass_Level.
  wrapper->LogEvent("Pass", "Level", {EventParam("score", 2)});
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"click_game", "Play_Chess", "Pass_Level"}));
  analytics->throwing = true;
  EXPECT_NO_THROW(wrapper->LogEvent("click_game"));
  EXPECT_TRUE(Logged("analytics service failed"));
}

}  // namespace
}  // namespace twelve
