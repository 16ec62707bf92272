// Whole matches played by tapping the cells where they are drawn: a 3x3 match against the hard computer
// to its result popup, an 11x11 campaign level, and the screens a player sees on the way.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/sdk/views/BannerBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Screen.h"
#include "tests/games/tictactoe/scene/TicTacToeSceneFixture.h"

namespace twelve::tictactoe::test {
namespace {

class PlayThroughTest : public TicTacToeSceneTest {
 protected:
  // Screenshots go to $TWELVE_SHOTS when it is set (to look at them), else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("TWELVE_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(harness->Screenshot(std::string(dir) + "/" + name + ".png"));
  }
  std::optional<Point> FirstEmpty() const {
    for (int r = 0; r < BoardController::cell; ++r)
      for (int c = 0; c < BoardController::cell; ++c)
        if (Owner(c, r) == 0) return Point(c, r);
    return std::nullopt;
  }
  // The player takes the first empty cell, row by row, whenever it is their move, until the result
  // popup is up. Every frame is timed; the computer's reply must land within its wait and one frame.
  void PlayUntilResult(double maxSeconds) {
    const int limit = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < limit && !Shown("PopupResult"); ++frame) {
      const Match& m = Board()->CurrentMatch();
      if (!m.Ended() && m.CanTouch() && m.Turn() == 1 && !Board()->ComputerThinking()) {
        std::optional<Point> p = FirstEmpty();
        ASSERT_TRUE(p);
        TapCell(p->x, p->y);
        ++humanMoves;
        const int replyFrames = CountFramesUntil([this] { return !Board()->ComputerThinking(); });
        if (!Board()->CurrentMatch().Ended()) {
          EXPECT_LE(replyFrames, 0.5 * 60 + 3) << "the reply comes right after the thinking pause";
        }
        continue;
      }
      TimedFrame();
    }
  }
  int CountFramesUntil(const std::function<bool()>& done) {
    int n = 0;
    while (!done() && n < 600) {
      TimedFrame();
      ++n;
    }
    return n;
  }
  void TimedFrame() {
    const auto begin = std::chrono::steady_clock::now();
    harness->Frames(1);
    harness->DrawFrame();  // a whole frame, as the app runs it
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  double MedianFrameMs() {
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
  }

  std::vector<double> frameMs;
  int humanMoves = 0;
};

TEST_F(PlayThroughTest, ThreeByThreeAgainstTheHardComputerReachesItsResult) {
  Restart({{"CountLose", 0}});  // no easing: the computer plays hard
  GoToPage(0);
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Seconds(0.4);
  harness->TapAt({Screen::width() / 2.0f + 200, harness->ScreenPointOf(harness->Find("TouchDifficult"))->y});
  ASSERT_EQ(BoardController::mode, 2);
  ASSERT_TRUE(harness->Tap("ButtonOk"));
  harness->Seconds(0.4);
  ASSERT_EQ(Board()->TextDifficult->text, "HARD MODE");

  PlayUntilResult(30);
  ASSERT_TRUE(Shown("PopupResult"));
  const int result = Board()->Result();
  EXPECT_NE(result, 1) << "the hard computer does not lose to a player taking the first free cell";
  EXPECT_EQ(Map()->GameBoard->PopupResult->TextResult->text, result == 2 ? "YOU LOSE" : "DRAW");
  EXPECT_EQ(Prefs::GetInt("CountLose", -1), 1);
  EXPECT_LT(MedianFrameMs(), 16.0);
  harness->Seconds(0.4);
  Shot("result_computer");
}

TEST_F(PlayThroughTest, AnElevenByElevenCampaignLevelToItsEnd) {
  Restart({{"LevelCampain", 18}, {"CountLose", 0}});  // 11x11, five in a row, hard
  ASSERT_TRUE(harness->Tap("ButtonCampain"));
  ASSERT_EQ(BoardController::cell, 11);
  ASSERT_EQ(BoardController::toWin, 5);
  PlayUntilResult(120);
  ASSERT_TRUE(Shown("PopupResult"));
  EXPECT_EQ(Board()->Result(), 2) << "the player never blocks, so the computer's five comes";
  EXPECT_GE(humanMoves, 4);
  EXPECT_EQ(Prefs::GetInt("CountLose", -1), 1);
  EXPECT_EQ(Prefs::GetInt("LevelCampain", -1), 18);
  EXPECT_LT(Board()->LastComputerMilliseconds(), 50.0);
  EXPECT_LT(MedianFrameMs(), 16.0);
  Shot("board11_result");
}

// The shell's banner covers the bottom of every game scene: no text or touch target of the menu or of a
// timed board (the fullest) may reach under it.
TEST_F(PlayThroughTest, NothingThePlayerNeedsSitsUnderTheBanner) {
  auto lowest = [this](std::string& which) {
    float bottom = 1e9f;
    harness->Find("Safe")->ForEachInTree(
        [&](GameObject* go) {
          auto* g = go->GetComponent<Graphic>();
          const bool needed = g && (dynamic_cast<Text*>(g) || g->raycastTarget) && g->color.a > 0;
          auto* rt = dynamic_cast<RectTransform*>(go->transform());
          if (!needed || !rt || !go->activeInHierarchy()) return;
          const float y = rt->WorldCorners()[0].y;
          if (y < bottom) bottom = y, which = go->name;
        },
        false);
    return bottom;
  };
  const float banner = BannerBar::kHeight * Screen::height() / 1280.0f;
  struct Case { const char* screen; int level; };
  for (Case c : {Case{"menu", -1}, Case{"timed campaign board", 5}}) {
    SCOPED_TRACE(c.screen);
    if (c.level >= 0) {
      Restart({{"LevelCampain", c.level}});
      ASSERT_TRUE(harness->Tap("ButtonCampain"));
      harness->Frames(2);
      ASSERT_TRUE(Shown("TextTime"));
    }
    std::string which;
    EXPECT_GE(lowest(which), banner) << which << " reaches under the banner";
  }
}

// The screens as a player sees them; saved when $TWELVE_SHOTS names a folder.
TEST_F(PlayThroughTest, ScreensAndTheWinLineOverARun) {
  Shot("menu");
  GoToPage(2);
  Shot("menu_page2");
  harness->Tap("ButtonPvE");
  harness->Seconds(0.5);
  Shot("chooser");
  harness->Tap("ButtonClose");
  harness->Seconds(0.5);

  // Each board mid-game between two players, with the preview of the side to move.
  for (int page = 0; page < 4; ++page) {
    GoToPage(page);
    ASSERT_TRUE(harness->Tap("ButtonPvP"));
    const int mid = BoardController::cell / 2;
    for (Point p : {Point(mid, mid), Point(mid - 1, mid), Point(mid, mid - 1), Point(mid + 1, mid + 1)})
      TapCell(p.x, p.y);
    const Vec2 at = *harness->ScreenPointOf(Cell(mid - 1, mid - 1)->gameObject());
    InputPress(at);
    harness->Seconds(0.4);
    Shot("board" + std::to_string(page) + "_preview");
    InputRelease(at);
    ASSERT_TRUE(harness->Tap("ButtonBack"));
  }

  // A win line and the result on the 9x9 board: O's diagonal of five.
  GoToPage(2);
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  for (int i = 0; i < 5; ++i) {
    TapCell(2 + i, 1 + i);
    if (i < 4) TapCell(i, 8);
  }
  ASSERT_EQ(Board()->Result(), 1);
  harness->Seconds(0.9);
  Shot("board2_winline");
  // The line lies over the run: centred between its end cells, turned to the down-right diagonal, 16
  // wide and the run's length plus 1.5 x 25; only O's line shows.
  Image* line = Board()->LineWinO.get();
  ASSERT_TRUE(line->gameObject()->activeSelf());
  EXPECT_FALSE(Board()->LineWinX->gameObject()->activeSelf());
  const Vec2 a = UI::RectOf(Cell(2, 1))->anchoredPosition, b = UI::RectOf(Cell(6, 5))->anchoredPosition;
  RectTransform* rt = UI::RectOf(line);
  EXPECT_NEAR(rt->anchoredPosition.x, (a.x + b.x) / 2, 0.01);
  EXPECT_NEAR(rt->anchoredPosition.y, (a.y + b.y) / 2, 0.01);
  EXPECT_FLOAT_EQ(rt->localRotation(), 45);
  EXPECT_FLOAT_EQ(rt->sizeDelta.x, 16);
  EXPECT_NEAR(rt->sizeDelta.y, std::hypot(b.x - a.x, b.y - a.y) + 1.5f * 25, 0.01);
  EXPECT_GT(line->fillAmount, 0.5f);
  harness->Seconds(2.5);
  Shot("result");

  // A timed campaign level after the computer's answer, and the menu with its sheen running.
  Restart({{"LevelCampain", 5}, {"CountLose", 0}});
  harness->Seconds(2.3);
  Shot("menu_shine");
  ASSERT_TRUE(harness->Tap("ButtonCampain"));
  TapCell(2, 2);
  WaitForComputer();
  harness->Seconds(1.2);
  Shot("campaign_timed");
}

}  // namespace
}  // namespace twelve::tictactoe::test
