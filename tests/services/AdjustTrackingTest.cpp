// The attribution tracker: token mapping, start counters and milestones, and the retention days.
#include "services/AdjustTracking.h"

#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

// Runs the tracker against a fake attribution service and checks which tokens reach it and which
// counters end up in Prefs. A test seeds Prefs first, because the retention check runs during Boot
// and reads the stored first login and day count there. Events sent afterwards through LogEvent
// are turned into tokens, with game starts also counted. The fake's token list is shared through
// the fixture, so tests clear it between steps.
class AdjustTrackingTest : public test::ServiceTest {
 protected:
  AdjustTracking* Boot() {
    AdjustTracking* t = Make<AdjustTracking>();
    Engine::Frame(0.02f);
    return t;
  }
};

TEST_F(AdjustTrackingTest, EventsMapToTokensAndUnmappedOrMiscasedNamesAreDropped) {
  // A first login of now with day count 0 makes this a later launch on day 0, so Boot sends no
  // retention token that would mix with the tokens below.
  Prefs::SetString("FirstLogin", AdjustTracking::FormatLocalTime(std::time(nullptr)));
  Prefs::SetInt("CountLogEvent", 0);
  AdjustTracking* t = Boot();
  for (const char* name : {"click_game", "Play_HexaFall", "RewardKrestal", "BannerAll", "play_day8",
                           "click_Game", "Play_CrazyKnife"})
    t->LogEvent(name);
  // Matching is case-sensitive: click_game passes and click_Game does not. Names without a token
  // are dropped without stopping the ones after them.
  EXPECT_EQ(attribution->tokens, (std::vector<std::string>{"t:click_game", "t:Play_CrazyKnife"}));
}

TEST_F(AdjustTrackingTest, GameStartsAreCountedAndMilestonesGoOutBeforeTheStartEvent) {
  Prefs::SetString("FirstLogin", AdjustTracking::FormatLocalTime(std::time(nullptr)));
  Prefs::SetInt("CountLogEvent", 0);
  // Starting from 3, the first start makes 4 and the second makes 5, so the milestone token stands
  // just ahead of the second start's own token; the third start brings the count to 6.
  Prefs::SetInt("CountLogXO", 3);
  AdjustTracking* t = Boot();
  t->LogEvent("Play_TicTacToe");
  t->LogEvent("Play_TicTacToe");  // the fifth
  t->LogEvent("Play_TicTacToe");
  EXPECT_EQ(attribution->tokens,
            (std::vector<std::string>{"t:Play_TicTacToe", "t:play_tictactoe5", "t:Play_TicTacToe", "t:Play_TicTacToe"}));
  EXPECT_EQ(Prefs::GetInt("CountLogXO"), 6);

  attribution->tokens.clear();
  struct Case {
    const char* event;
    const char* key;
    std::vector<std::string> sent;
  } cases[] = {
      {"Play_Chess", "CountLogChess", {}},
      {"Play_Pool8Ball", "CountLogPool", {}},
      {"Play_Hockey", "CountLogHockey", {}},
      {"Play_Carrom", "CountLogCarrom", {""}},
      {"Play_Ludo", "CountLogLudo", {""}},
      {"Play_WaterSort", "CountLogWatersort", {"t:Play_WaterSort"}},
      {"Play_Morvix", "CountLogMorvix", {"t:Play_Morvix"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.event);
    attribution->tokens.clear();
    t->LogEvent(c.event);
    EXPECT_EQ(attribution->tokens, c.sent);
    EXPECT_EQ(Prefs::GetInt(c.key), 1);
  }
  EXPECT_EQ(t->CountLogLudo, 1);
  // The counter is stored before the service is called, so a throwing service loses the token but
  // not the count, which goes from 1 to 2.
  attribution->throwing = true;
  EXPECT_NO_THROW(t->LogEvent("Play_Ludo"));
  EXPECT_EQ(Prefs::GetInt("CountLogLudo"), 2) << "counted before the service failed";
}

TEST_F(AdjustTrackingTest, RetentionSendsEachGrowingDayCountOnceWhileAtMostSix) {
  std::time_t now = std::time(nullptr);
  struct Launch {
    int daysSinceFirst;
    int storedBefore;
    std::vector<std::string> sent;
    int storedAfter;
  } launches[] = {
      {0, 0, {}, 0},               // a second launch on the first day
      {1, 0, {"t:play_day1"}, 1},
      {3, 1, {"t:play_day3"}, 3},
      {8, 3, {}, 8},               // no token for day 8, but it is stored
      {9, 8, {}, 8},               // and retention has ended
      {2, 3, {}, 3},               // never a smaller count
  };
  for (auto& l : launches) {
    SCOPED_TRACE(l.daysSinceFirst);
    Engine::Reset();
    attribution->tokens.clear();
    // The extra minute puts the elapsed time just past a whole number of days: for 1 day it is
    // 86460 s, which still counts as 1.
    Prefs::SetString("FirstLogin", AdjustTracking::FormatLocalTime(now - l.daysSinceFirst * 86400 - 60));
    Prefs::SetInt("CountLogEvent", l.storedBefore);
    Boot();
    EXPECT_EQ(attribution->tokens, l.sent);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt("CountLogEvent", -1), l.storedAfter);
  }
}

TEST_F(AdjustTrackingTest, TheFirstLaunchStoresItsTimeAndADamagedOneRestartsTheCount) {
  Boot();
  EXPECT_EQ(attribution->tokens, std::vector<std::string>{"t:play_day0"});
  EXPECT_EQ(Prefs::GetInt("CountLogEvent", -1), 0);
  auto first = AdjustTracking::ParseLocalTime(Prefs::GetString("FirstLogin"));
  ASSERT_TRUE(first);
  EXPECT_LE(std::abs(std::difftime(*first, std::time(nullptr))), 2);

  Engine::Reset();
  attribution->tokens.clear();
  // Text in another date form cannot be parsed: no token goes out and the day count stays 2, but
  // FirstLogin is replaced with a readable time so that later launches can count again.
  Prefs::SetString("FirstLogin", "12/25/2026 10:00 PM");
  Prefs::SetInt("CountLogEvent", 2);
  Boot();
  EXPECT_TRUE(attribution->tokens.empty());
  EXPECT_EQ(Prefs::GetInt("CountLogEvent"), 2);
  EXPECT_TRUE(AdjustTracking::ParseLocalTime(Prefs::GetString("FirstLogin")));
  EXPECT_TRUE(Logged("FirstLogin is not a date"));
}

TEST_F(AdjustTrackingTest, LocalTimeTextRoundTripsAndRejectsJunk) {
  std::time_t t = 1767000000;
  EXPECT_EQ(AdjustTracking::ParseLocalTime(AdjustTracking::FormatLocalTime(t)), t);
  // The rejected texts include month 13, a trailing Z and a space in place of the T, so near
  // misses fail as well as plain junk.
  for (const char* bad : {"", "2026-13-01T00:00:00", "2026-01-01T00:00:00Z", "2026-01-01 00:00:00", "x"})
    EXPECT_FALSE(AdjustTracking::ParseLocalTime(bad)) << bad;
}

}  // namespace
}  // namespace twelve
