// The pause popup over a running match, the result popup's texts and buttons, and the camera's size.
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "games/hockey/scene/PauseHockey.h"
#include "services/PluginController.h"
#include "services/WaitShowAds.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/hockey/scene/HockeySceneFixture.h"

namespace twelve::hockey::test {
namespace {

using PopupsTest = HockeySceneTest;

// Width over height is 0.45, 0.5625 and 0.5 for these three screens. Only the first gets the
// larger size, so a screen of exactly one to two still counts as an ordinary one.
TEST(HockeyCamera, TallNarrowScreensSeeMoreOfTheTable) {
  EXPECT_FLOAT_EQ(HockeyController::CameraSizeFor(1080, 2400), 7.8f);
  EXPECT_FLOAT_EQ(HockeyController::CameraSizeFor(1080, 1920), 6.8f);
  EXPECT_FLOAT_EQ(HockeyController::CameraSizeFor(1000, 2000), 6.8f);
}

// gtest constructs the fixture before it calls SetUp, so a size set in the constructor is in place
// before anything SetUp builds. Setting it in a test body would come too late for that.
class TallScreenTest : public HockeySceneTest {
 protected:
  TallScreenTest() {
    width = 1080;
    height = 2400;
  }
};

TEST_F(TallScreenTest, TheWholeTableShowsAndTheButtonsStayOnItsFrame) {
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 7.8f);
  Game()->PlayGame(2);
  harness->Frames(2);
  Shot("hockey-tall");
  // The ice's side edges and the screen's: the buttons and scores sit between them.
  const float iceLeft = ScreenOf({-2.9f, 0}).x, iceRight = ScreenOf({2.9f, 0}).x;
  for (const char* name : {"ButtonSetting", "ButtonReset", "AiScoreChip", "PlayerScoreChip"}) {
    SCOPED_TRACE(name);
    auto at = harness->ScreenPointOf(harness->Find(std::string("Canvas/CanvasWorldGame/") + name));
    ASSERT_TRUE(at);
    // The half of the screen that holds the centre decides which edge of the ice the item must
    // clear.
    const bool left = at->x < width / 2.0f;
    EXPECT_TRUE(left ? at->x < iceLeft : at->x > iceRight);
    // sizeDelta is in canvas units and 1.5 turns them into pixels at this width; half of that is
    // the reach from the centre to one side. An item 100 units wide reaches 75 pixels each way.
    const float half = UI::RectOf(harness->Find(std::string("Canvas/CanvasWorldGame/") + name))->sizeDelta.x * 1.5f / 2;
    EXPECT_GE(at->x - half, -0.5f) << "wholly on the screen";
    EXPECT_LE(at->x + half, width + 0.5f);
    EXPECT_NEAR(at->y, ScreenOf({0, 0}).y, 100 * 1.5f);
  }
  // Screen y grows upward here, so the goal at y -5.7 has to land more than 172.5 pixels above the
  // bottom edge.
  EXPECT_GT(ScreenOf({0, -5.7f}).y, 115 * 1.5f) << "the bottom goal stays above the banner";
}

TEST_F(PopupsTest, TheChooserSetsTheComputersLevelAndItsOkStartsTheMatch) {
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupSelectDiffiCulty"));
  // Opening the chooser must not start the match; only its Ok button does, further down.
  EXPECT_FALSE(Game()->IsPlaying);
  // Calls the popup directly, then reads the level before Ok is tapped, which shows that the
  // choice does not wait for the confirmation.
  Game()->SelectDiffiCulty->SelectDifficult(2);
  EXPECT_EQ(Game()->Ai->Difficult, 2) << "written at once";
  ASSERT_TRUE(harness->Tap("ButtonOk"));
  ASSERT_TRUE(harness->RunUntil([this] { return Game()->IsPlaying; }, 2));
  EXPECT_EQ(Game()->TypeGame, 1);
  EXPECT_TRUE(Game()->Ai->enabled());
  EXPECT_FALSE(Shown("MapUI"));
  EXPECT_TRUE(Shown("Game"));
  EXPECT_EQ(analytics->Names().back(), "Play_Hockey");
  EXPECT_EQ(Prefs::GetInt("CountLogHockey", 0), 1) << "the start counter the home medal reads";
}

TEST_F(PopupsTest, PauseKeepsTheMatchRunningAndItsButtonsLeaveAfterTheFade) {
  Game()->PlayGame(1);
  harness->Frames(2);
  ASSERT_TRUE(harness->Tap("Canvas/CanvasWorldGame/ButtonSetting"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupPause"));
  Shot("hockey-pause");
  // Behind the popup the computer still plays and a goal still counts.
  Puck()->SetPosition({1, 2});
  // A puck at rest in the upper half gives the computer something to go for, so three frames are
  // enough to see Player2 move.
  Puck()->SetVelocity({});
  Vec2 ai = Body("Player2")->position();
  harness->Frames(3);
  EXPECT_NE(Body("Player2")->position(), ai);
  // Sent straight down at 8 units a second, the puck has about 1.4 units to go to the bottom goal,
  // roughly 0.2 s, well inside the one second allowed. A goal there counts for the computer.
  Shoot({0.3f, -4.3f}, {0, -8});
  ASSERT_TRUE(harness->RunUntil([this] { return Score()->board.aiScore == 1; }, 1));
  ASSERT_TRUE(harness->Tap("ButtonResume"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupPause"));
  // Back: the scene reloads to its menu once the fade has run.
  Game()->OnButtonSetting();
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonBack"));
  // The Ref turns false once the old controller is gone. Waiting for Instance alone would succeed
  // at once on the controller that is about to be replaced, before the reload has happened.
  Ref<HockeyController> before = Game();
  ASSERT_TRUE(harness->RunUntil([before] { return !before && HockeyController::Instance; }, 5));
  harness->Frames(3);
  EXPECT_TRUE(Shown("MapUI"));
  EXPECT_FALSE(Shown("Game"));
  // Home from the pause popup goes to the home screen.
  Game()->PlayGame(2);
  Game()->OnButtonSetting();
  harness->Seconds(0.4);
  // The result popup has a ButtonHome as well, so the full path picks the one in the pause popup.
  ASSERT_TRUE(harness->Tap("CanvasPopup/PopupPause/Panel/ButtonHome"));
  ASSERT_TRUE(harness->RunUntil([this] { return harness->ActiveScene() == "Home"; }, 5));
}

TEST_F(PopupsTest, BreaksAreAskedForOnTheWaysOutThatOfferThem) {
  // Fetched once and used for every row, so the test relies on the controller outliving the scene
  // loads in between.
  PluginController* plugin = PluginController::Instance.get();
  ASSERT_TRUE(plugin && WaitShowAds::Instance);
  auto overlayShown = [] { return WaitShowAds::Instance->gameObject()->activeSelf(); };
  // Each flag governs one way out: adsBackHome the result's home button, restartAds the pause
  // popup's back. Pause home asks with both at 0, and resume does not ask even with both at 1.
  struct Case { const char* name; int adsBackHome; int restartAds; std::function<void(HockeyController*)> leave; bool asks; };
  const Case cases[] = {
      {"result home, breaks home off", 0, 0, [](HockeyController* g) { g->ResultHockey->OnButtonHome(); }, false},
      {"result home, breaks home on", 1, 0, [](HockeyController* g) { g->ResultHockey->OnButtonHome(); }, true},
      {"pause back, restart breaks on", 0, 1, [](HockeyController* g) { g->Pause->Hide(1); }, true},
      {"pause back, restart breaks off", 0, 0, [](HockeyController* g) { g->Pause->Hide(1); }, false},
      {"pause home", 0, 0, [](HockeyController* g) { g->Pause->Hide(2); }, true},
      {"pause resume", 1, 1, [](HockeyController* g) { g->Pause->Hide(0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier row may have left for another scene, so the match scene is loaded again before
    // this row plays.
    if (harness->ActiveScene() != "Hockey") {
      Controller::Instance->LoadScene("Hockey", false);
      ASSERT_TRUE(harness->RunUntil([this] { return harness->ActiveScene() == "Hockey" && Game(); }, 5));
    }
    // Switched off first, so an overlay seen after leaving belongs to this row and not to the one
    // before.
    WaitShowAds::Instance->gameObject()->SetActive(false);
    plugin->HaveShowInter = true;  // a break is due
    plugin->AdsBackHome = c.adsBackHome;
    plugin->restart_ads = c.restartAds;
    Game()->PlayGame(1);
    // The first letter of the name tells the rows that leave through the pause popup, which must
    // be open first. A new row has to keep to that naming.
    if (c.name[0] == 'p') {
      Game()->OnButtonSetting();
      harness->Seconds(0.4);
    }
    c.leave(Game());
    harness->Seconds(0.4);
    EXPECT_EQ(overlayShown(), c.asks);
    harness->Seconds(4);  // the overlay and any scene switch run out
  }
}

TEST_F(PopupsTest, TheResultTellsWhoWonAndHomeGoesBackToTheMenu) {
  // isCom is text, "1" against the computer and "0" for two players. A second-side win is a loss
  // in the first case, without the winning colour, but a win for player 2 in the second.
  struct Case { int result; const char* isCom; const char* text; bool yellow; bool next; };
  const Case cases[] = {
      {1, "1", "YOU WIN", true, true},
      {2, "1", "YOU LOSE", false, false},
      {1, "0", "PLAYER 1 WIN", true, true},
      {2, "0", "PLAYER 2 WIN", true, false},
  };
  Game()->PlayGame(1);
  harness->Frames(2);
  ResultHockey* popup = Game()->ResultHockey.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same popup serves all four rows, so each call also has to undo the texts, colour and
    // buttons left by the row before.
    popup->CheckGameOver(c.result, c.isCom);
    harness->Seconds(0.4);
    EXPECT_EQ(popup->TextResult->text, c.text);
    EXPECT_EQ(popup->TextResult->color == ResultHockey::kWinColour, c.yellow);
    EXPECT_EQ(Shown("ButtonNext"), c.next);
    // Next and Replay exclude each other: result 1 offers the next match, result 2 a replay.
    EXPECT_EQ(Shown("ButtonReplay"), !c.next);
    EXPECT_EQ(Shown("BoardWin"), c.result == 1);
    if (c.result == 1 && c.isCom[0] == '1') Shot("hockey-result-win");
    popup->Hide();
    harness->Seconds(0.4);
  }
  // The loop leaves the popup hidden, so it is opened once more to reach its home button.
  popup->CheckGameOver(1, "1");
  harness->Seconds(0.4);
  Ref<HockeyController> before = Game();
  ASSERT_TRUE(harness->Tap("CanvasPopup/PopupResult/Panel/ButtonHome"));
  ASSERT_TRUE(harness->RunUntil([before] { return !before && HockeyController::Instance; }, 5));
  // Unlike home in the pause popup, this one reloads the hockey scene and does not go to the home
  // screen.
  EXPECT_EQ(harness->ActiveScene(), "Hockey");
}

}  // namespace
}  // namespace twelve::hockey::test
