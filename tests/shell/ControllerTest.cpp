// Scene switching: the return-home bookkeeping, the banner, the game id, overlapping switches, the
// duplicate controller of each home load and scenes opened without the curtain.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/HomeController.h"

namespace twelve::testing {
namespace {

using ControllerTest = ShellTest;

// Only the calls a return home can make, in order.
std::vector<std::string> ReturnCalls(const std::vector<std::string>& calls) {
  // Keeps the order of the calls and drops the rest. CountBack is matched by its beginning because
  // the entry carries the number, as in "CountBack 3"; rfind with position 0 is a starts-with
  // test.
  std::vector<std::string> out;
  for (auto& c : calls)
    if (c == "RequestAuthNoti" || c == "ShowRate" || c == "ShowAdsBreak" || c.rfind("CountBack", 0) == 0 ||
        c == "ShowBanner" || c == "HideBanner")
      out.push_back(c);
  return out;
}

TEST_F(ControllerTest, ReturnHomeCountsAndOnlyOrdinaryReturnsAskForABreak) {
  // The new count, stored plus one, decides what is asked: 3 asks for the notification permission,
  // 10 and 30 for a review, and other counts for a break if both showAds and adsBackHome allow it.
  // A special count uses up its turn even when nothing is asked, so a rated user gets no break on
  // the 10th return, but does on the 11th.
  struct Case {
    int storedCount;
    int rateApp;
    int adsBackHome;
    bool showAds;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {0, 0, 1, true, {"CountBack 1", "ShowAdsBreak", "HideBanner"}},
      {0, 0, 1, false, {"CountBack 1", "HideBanner"}},       // back buttons never ask
      {0, 0, 0, true, {"CountBack 1", "HideBanner"}},        // remote switch off
      {2, 0, 1, true, {"CountBack 3", "RequestAuthNoti", "HideBanner"}},
      {9, 0, 1, true, {"CountBack 10", "ShowRate", "HideBanner"}},
      {29, 0, 1, true, {"CountBack 30", "ShowRate", "HideBanner"}},
      {9, 1, 1, true, {"CountBack 10", "HideBanner"}},       // rated: neither review nor break
      {29, 1, 1, true, {"CountBack 30", "HideBanner"}},
      {10, 1, 1, true, {"CountBack 11", "ShowAdsBreak", "HideBanner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored CountBack " + std::to_string(c.storedCount));
    // Opening a game first makes the later switch a real return home. The count and the rating
    // flag are set after it, and the calls are cleared so that the game's own banner call is not
    // compared.
    SwitchTo("Ludo");
    Prefs::SetInt("CountBack", c.storedCount);
    Prefs::SetInt("RateApp", c.rateApp);
    fake.adsBackHome = c.adsBackHome;
    fake.calls.clear();
    SwitchTo("Home", c.showAds);
    EXPECT_EQ(ReturnCalls(fake.calls), c.expected);
    EXPECT_EQ(Prefs::GetInt("CountBack"), c.storedCount + 1);
    EXPECT_EQ(Active(), "Home");
  }
}

// The table above shows that an unrated 30th return asks for a review. Here all 30 returns run in
// one life of the app, and the request made on the 10th keeps the 30th from asking again.
TEST_F(ControllerTest, TenthReturnAsksForTheReviewOnceAndTheThirtiethNotAgain) {
  fake.adsBackHome = 1;
  int reviews = 0, breaks = 0, permissions = 0;
  for (int i = 1; i <= 30; ++i) {
    SwitchTo("Carrom");
    // Cleared once the game is open, so each sum counts only what the way home asked for.
    fake.calls.clear();
    SwitchTo("Home", true);
    reviews += fake.Called("ShowRate");
    breaks += fake.Called("ShowAdsBreak");
    permissions += fake.Called("RequestAuthNoti");
  }
  EXPECT_EQ(reviews, 1);
  EXPECT_EQ(permissions, 1);
  // 30 returns less the three special ones leave 27; the 30th asks for neither review nor break.
  EXPECT_EQ(breaks, 27);  // every return but the 3rd, 10th and 30th
  EXPECT_EQ(Prefs::GetInt("CountBack"), 30);
}

TEST_F(ControllerTest, BannerShowsInGamesAndOnHomeOnlyWhenSwitchedOn) {
  fake.calls.clear();
  SwitchTo("Chess");
  EXPECT_TRUE(fake.Called("ShowBanner"));
  fake.calls.clear();
  SwitchTo("Home");
  EXPECT_TRUE(fake.Called("HideBanner"));
  // The switch below goes from Home to Home, so the banner setting is applied on a reload of the
  // home scene as well.
  fake.homeBanner = 1;
  fake.calls.clear();
  SwitchTo("Home");
  EXPECT_TRUE(fake.Called("ShowBanner"));
  EXPECT_FALSE(fake.Called("HideBanner"));
}

TEST_F(ControllerTest, GameIdIsRecordedForGamesAndReloadsButNotForHome) {
  SwitchTo("Hockey");
  SwitchTo("Hockey");  // the restart reloads the open scene
  SwitchTo("Home");
  SwitchTo("Carrom");
  // Hockey has id 2 and is recorded again on its reload, Home adds nothing, and Carrom adds 11.
  EXPECT_EQ(fake.lastGames, (std::vector<int>{2, 2, 11}));
  EXPECT_EQ(builds["Hockey"], 2);
}

TEST_F(ControllerTest, CurtainFadesOnScaledTimeAndHidesHomeAtOnceForAGame) {
  GameObject* canvasHome = controller().CanvasHome.get();
  // Called directly, not through SwitchTo, so the test can look at the curtain while it is still
  // fading.
  controller().LoadScene("WaterSort", false);
  EXPECT_FALSE(canvasHome->activeSelf());  // hidden at the call, before the curtain is in
  // Six frames leave the fade unfinished; the freeze check below needs an alpha strictly between 0
  // and 1.
  harness->Frames(6);
  float alpha = controller().SceneTrans->alpha;
  EXPECT_GT(alpha, 0.1f);
  EXPECT_LT(alpha, 1.0f);
  Time::SetTimeScale(0);
  // With the fade frozen the scene stays Home, which shows that the load waits until the curtain
  // is fully in.
  harness->Frames(30);
  EXPECT_FLOAT_EQ(controller().SceneTrans->alpha, alpha);  // frozen while unfocused
  EXPECT_EQ(Active(), "Home");
  Time::SetTimeScale(1);
  ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
  EXPECT_EQ(Active(), "WaterSort");
  EXPECT_FALSE(controller().SceneTrans->gameObject()->activeSelf());
  EXPECT_FALSE(controller().Che->activeSelf());
}

// A second call at each stage of a running switch ends in one completed load of the latest name.
TEST_F(ControllerTest, OverlappingSwitchEndsOnTheLatestSceneWithOneLoad) {
  // The stage decides firstLoads: a call during the fade-in replaces the name before anything is
  // loaded (0), while in the later stages the first scene has already been built or is being
  // loaded (1).
  enum class Stage { FadingIn, Loading, FadingOut };
  struct Case {
    Stage stage;
    const char* first;
    const char* second;
    int firstLoads;
  };
  const Case cases[] = {
      {Stage::FadingIn, "Ludo", "Chess", 0},   {Stage::Loading, "Ludo", "Chess", 1},
      {Stage::FadingOut, "Ludo", "Chess", 1},  {Stage::FadingIn, "Ludo", "Home", 0},
      {Stage::Loading, "Ludo", "Home", 1},     {Stage::FadingOut, "Ludo", "Home", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second + " at stage " + std::to_string(int(c.stage)));
    // Each case starts from Carrom, which is neither the first nor the second scene of any case.
    // The build counts are cleared afterwards so that they cover only the two overlapping calls.
    SwitchTo("Carrom");
    builds.clear();
    controller().LoadScene(c.first, false);
    switch (c.stage) {
      // Three frames are half of the six after which the curtain test still finds the fade
      // unfinished, so no load has begun.
      case Stage::FadingIn: harness->Frames(3); break;
      case Stage::Loading:
        ASSERT_TRUE(harness->RunUntil([this] { return controller().IsLoading(); }, 2));
        break;
      case Stage::FadingOut:
        ASSERT_TRUE(harness->RunUntil([this] { return controller().IsHide; }, 3));
        // IsHide becomes true as the fade-out begins; three more frames put the second call in the
        // middle of it.
        harness->Frames(3);
        break;
    }
    controller().LoadScene(c.second, false);
    ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
    EXPECT_EQ(Active(), c.second);
    EXPECT_EQ(builds[c.first], c.firstLoads);
    EXPECT_EQ(builds[c.second], 1);
    // The home canvas and background must match the final scene, whatever the first call had
    // already shown or hidden.
    bool home = std::string(c.second) == "Home";
    EXPECT_EQ(controller().CanvasHome->activeSelf(), home);
    EXPECT_EQ(HomeController::Instance->Background->gameObject()->activeSelf(), home);
    EXPECT_FALSE(controller().SceneTrans->gameObject()->activeSelf());
  }
}

TEST_F(ControllerTest, EachHomeLoadBringsACopyThatRemovesItself) {
  // Kept for comparison: the first controller has to outlive three home loads, each of which
  // builds another one.
  Controller* first = Controller::Instance.get();
  for (int i = 0; i < 3; ++i) {
    SwitchTo("Morvix");
    SwitchTo("Home");
  }
  harness->Frames(2);
  EXPECT_EQ(Controller::Instance.get(), first);
  EXPECT_EQ(FindObjectsOfType<Controller>(true).size(), 1u);
  EXPECT_EQ(FindObjectsOfType<HomeController>(true).size(), 1u);
}

// The dice merge's recovery loads a scene by build index without the curtain.
TEST_F(ControllerTest, SceneOpenedWithoutTheCurtainKeepsTheHomeScreenRight) {
  SwitchTo("Krestal");
  // Build index 1 is TicTacToe and 0 is Home. The controller's own LoadScene is not involved, so
  // the home canvas has to follow the scene that was opened and not the switch that was asked for.
  SceneManager::LoadScene(1);
  harness->Frames(3);
  EXPECT_EQ(Active(), "TicTacToe");
  EXPECT_FALSE(controller().CanvasHome->activeSelf());
  SceneManager::LoadScene(0);
  harness->Frames(3);
  EXPECT_EQ(Active(), "Home");
  EXPECT_TRUE(controller().CanvasHome->activeSelf());
  EXPECT_TRUE(HomeController::Instance->Background->gameObject()->activeSelf());
}

TEST_F(ControllerTest, ASwitchStartedBehindADirectLoadStillEnds) {
  SwitchTo("Krestal");
  controller().LoadScene("Home", false);
  // The Idle alternative accepts a switch that has already ended by the time the wait for its
  // loading stage is over.
  ASSERT_TRUE(harness->RunUntil([this] { return controller().IsLoading(); }, 2) || Idle());
  SceneManager::LoadScene(1);  // the dice recovery, while the curtain's load is under way
  ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
  harness->Frames(1);
  // Which of the two loads wins is left open. What must hold is that the canvas agrees with the
  // active scene and that the curtain is gone.
  EXPECT_EQ(controller().CanvasHome->activeSelf(), Active() == "Home");
  EXPECT_FALSE(controller().SceneTrans->gameObject()->activeSelf());
}

TEST_F(ControllerTest, FocusSetsTheTimeScale) {
  // Losing focus sets the scale to 0, which also freezes a running curtain fade, as tested above;
  // regaining it sets 1, so the switch can go on.
  Engine::SendFocus(false);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Engine::SendFocus(true);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace twelve::testing
