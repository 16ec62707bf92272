// The menu, the difficulty chooser and the result popup through the screens: the chosen level reaches
// the board before the match starts, and the campaign's progress and loss counter are stored.
#include <algorithm>

#include "games/common/scene/DifficultyChooserView.h"
#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "platform/core/Log.h"
#include "games/common/scene/TouchDifficult.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Style.h"
#include "tests/games/tictactoe/scene/TicTacToeSceneFixture.h"

namespace twelve::tictactoe::test {
namespace {

class MenuAndPopupsTest : public TicTacToeSceneTest {
 protected:
  PopupSelectDiffiCulty* Chooser() const { return Map()->PopupSelect.get(); }
  // A tap on the chooser's strip at this many screen pixels from the middle.
  void TapStrip(float dx) { harness->TapAt({Screen::width() / 2.0f + dx, *StripY()}); }
  std::optional<float> StripY() const {
    auto at = harness->ScreenPointOf(harness->Find("TouchDifficult"));
    return at ? std::optional<float>(at->y) : std::nullopt;
  }
  bool BoardShown() const { return Board()->gameObject()->activeInHierarchy(); }
  // Plays O on cells in order (skipping taken ones) until the match ends or the list runs out.
  void PlayO(const std::vector<Point>& cells) {
    for (Point p : cells) {
      if (Board()->CurrentMatch().Ended()) return;
      if (Owner(p.x, p.y) != 0) continue;
      TapCell(p.x, p.y);
      WaitForComputer();
    }
  }
  void WaitForResult() {
    ASSERT_TRUE(harness->RunUntil([this] { return Shown("PopupResult"); }, 5));
    harness->Seconds(0.4);
  }
  std::string ResultText() const { return Map()->GameBoard->PopupResult->TextResult->text; }

  ScriptedRandom random;
};

TEST_F(MenuAndPopupsTest, TheStripPicksByDistanceFromTheMiddle) {
  struct Case { float dx; int level; };
  for (Case c : {Case{-300, 0}, Case{-110.5f, 0}, Case{-110, 1}, Case{0, 1}, Case{109.5f, 1}, Case{110, 2},
                 Case{300, 2}})
    EXPECT_EQ(TouchDifficult::LevelAt(360 + c.dx, 720), c.level) << c.dx;
}

TEST_F(MenuAndPopupsTest, TheChooserWritesTheLevelBeforeTheMatchStarts) {
  BoardController::mode = 0;
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Frames(1);
  EXPECT_EQ(BoardController::mode, 1) << "its first show starts at MEDIUM and writes it";
  EXPECT_EQ(Chooser()->TextDifficult->text, "MEDIUM");

  TapStrip(200);
  EXPECT_EQ(BoardController::mode, 2);
  EXPECT_EQ(Chooser()->TextDifficult->text, "HARD");
  EXPECT_FLOAT_EQ(Chooser()->ImageFill->fillAmount, 1);
  EXPECT_FALSE(BoardShown()) << "nothing starts before OK";
  harness->Drag({Screen::width() / 2.0f + 200, *StripY()}, {Screen::width() / 2.0f - 200, *StripY()});
  EXPECT_EQ(BoardController::mode, 0) << "a drag steps through the levels";
  TapStrip(0);
  ASSERT_EQ(BoardController::mode, 1);

  // Close keeps the level and starts nothing; the next show keeps the last choice.
  ASSERT_TRUE(harness->Tap("ButtonClose"));
  harness->Seconds(0.5);
  EXPECT_FALSE(Shown("PopupSelectDiffiCulty"));
  EXPECT_FALSE(BoardShown());
  EXPECT_EQ(BoardController::mode, 1);
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Seconds(0.4);
  EXPECT_EQ(Chooser()->TextDifficult->text, "MEDIUM");
  TapStrip(-200);
  ASSERT_TRUE(harness->Tap("ButtonOk"));
  EXPECT_FALSE(BoardShown()) << "the match starts after the closing fade";
  harness->Seconds(0.4);
  ASSERT_TRUE(BoardShown());
  EXPECT_FALSE(Shown("MenuTicTacToe"));
  EXPECT_EQ(BoardController::mode, 0);
  EXPECT_EQ(Board()->TextDifficult->text, "EASY MODE");
  EXPECT_TRUE(Board()->IsCom);
}

// Another game's opponent, as air hockey and carrom will register theirs.
class StubOpponent : public Component {
 public:
  int level = -1;
  int started = 0;
  void Awake() override {
    DifficultyTargets::Set(DifficultyGame::Carrom, this, {[this](int l) { level = l; }, [this] { ++started; }});
  }
};

TEST_F(MenuAndPopupsTest, TheSameChooserServesAnotherGame) {
  GameObject* host = GameObject::Create("StubCarrom");
  auto* stub = host->AddComponent<StubOpponent>();
  PopupSelectDiffiCulty* chooser = MakeDifficultyChooser(harness->Find("CanvasPopup"), DifficultyGame::Carrom);
  const int ticTacToeMode = BoardController::mode;
  chooser->Show();
  harness->Seconds(0.4);
  EXPECT_EQ(stub->level, 1);
  TapStrip(-200);
  EXPECT_EQ(stub->level, 0);
  EXPECT_EQ(BoardController::mode, ticTacToeMode) << "only the served game hears the choice";
  ASSERT_TRUE(harness->Tap("ButtonOk"));
  harness->Seconds(0.4);
  EXPECT_EQ(stub->started, 1);
  EXPECT_FALSE(BoardShown());

  // Once that game's scene object is gone the chooser reaches nothing, and says so.
  Destroy(host);
  harness->Frames(1);
  Log::SetCapture(true);
  Log::ClearCaptured();
  chooser->Show();
  harness->Seconds(0.4);
  TapStrip(200);
  EXPECT_EQ(chooser->TextDifficult->text, "HARD");
  EXPECT_NE(Log::Captured().find("no game of type 2"), std::string::npos);
  Log::SetCapture(false);
}

TEST_F(MenuAndPopupsTest, FreeGamesFollowThePage) {
  struct Case { int page; int side; int toWin; };
  for (Case c : {Case{0, 3, 3}, Case{1, 6, 4}, Case{2, 9, 5}, Case{3, 11, 6}}) {
    GoToPage(c.page);
    ASSERT_TRUE(harness->Tap("ButtonPvP"));
    EXPECT_EQ(BoardController::cell, c.side);
    EXPECT_EQ(BoardController::toWin, c.toWin);
    EXPECT_EQ(static_cast<int>(BoardController::chessBoard.size()), c.side);
    EXPECT_TRUE(Shown("Xien" + std::to_string(c.toWin)));
    EXPECT_EQ(Board()->TextPlayer1->text, "PLAYER 1");
    EXPECT_EQ(Board()->Turn(), c.page % 2 == 0 ? 1 : 2) << "the scene's first match begins with O, then they alternate";
    ASSERT_TRUE(harness->Tap("ButtonBack"));
    EXPECT_TRUE(Shown("MenuTicTacToe"));
    EXPECT_EQ(MapTicTacToe::CountDiff, c.page);
  }
  const std::vector<std::string> sent = analytics->Names();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Play_TicTacToe"), 4) << "one start event a match";
  EXPECT_EQ(Prefs::GetInt("CountLogXO", 0), 4);
  // The pager comes back on the last free game's board when the scene opens again.
  Controller::Instance->LoadScene("Home", false);
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  OpenScene();
  EXPECT_EQ(Map()->ScrollTicTacToe->currentPage(), 3);
}

// With every pick the first, the easy computer takes the first free cell next to a mark unless it can
// complete its own line: O wins down the middle column.
TEST_F(MenuAndPopupsTest, ACampaignWinIsStoredAndNextPlaysTheFollowingLevel) {
  EXPECT_EQ(Map()->LevelCampain(), 0);
  EXPECT_EQ(MapTicTacToe::BonusCountLose, 1) << "a fresh install eases the computer";
  Board()->SetRandom(&random);
  ASSERT_TRUE(harness->Tap("ButtonCampain"));
  EXPECT_EQ(Board()->TextDifficult->text, "LEVEL 1");
  EXPECT_EQ(BoardController::mode, 0);
  EXPECT_EQ(Board()->Turn(), 1) << "the player begins every campaign level";
  PlayO({{1, 1}, {1, 0}, {1, 2}});
  ASSERT_EQ(Board()->Result(), 1);
  EXPECT_EQ(Prefs::GetInt("LevelCampain", -1), 1) << "stored as soon as the level is won";
  WaitForResult();
  EXPECT_EQ(ResultText(), "YOU WIN");
  EXPECT_TRUE(Shown("ButtonNext"));
  EXPECT_FALSE(Shown("ButtonReplay"));
  EXPECT_EQ(Prefs::GetInt("CountLose", -1), 0);
  EXPECT_EQ(MapTicTacToe::BonusCountLose, 0);

  ASSERT_TRUE(harness->Tap("ButtonNext"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupResult"));
  EXPECT_EQ(Board()->TextDifficult->text, "LEVEL 2");
  EXPECT_EQ(Board()->Turn(), 1);
  EXPECT_TRUE(Board()->CanTouch());

  // The progress is read back when the scene opens again.
  Controller::Instance->LoadScene("Home", false);
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  MapTicTacToe::BonusCountLose = 1;
  OpenScene();
  EXPECT_EQ(Map()->LevelCampain(), 1);
  EXPECT_EQ(Map()->TextCampain->text, "LEVEL 2 / 30");
  EXPECT_EQ(MapTicTacToe::BonusCountLose, 0);
}

TEST_F(MenuAndPopupsTest, LossesCountAndTheFifthEasesTheComputer) {
  Restart({{"LevelCampain", 0}, {"CountLose", 4}});
  EXPECT_EQ(MapTicTacToe::BonusCountLose, 0);
  Board()->SetRandom(&random);
  ASSERT_TRUE(harness->Tap("ButtonCampain"));
  // O spreads over the corners; the computer builds the middle column and completes it.
  PlayO({{2, 2}, {0, 2}, {2, 0}, {0, 1}});
  ASSERT_EQ(Board()->Result(), 2);
  WaitForResult();
  EXPECT_EQ(ResultText(), "YOU LOSE");
  EXPECT_EQ(Prefs::GetInt("CountLose", -1), 5);
  EXPECT_EQ(MapTicTacToe::BonusCountLose, 1);
  EXPECT_EQ(Prefs::GetInt("LevelCampain", -1), 0);
  EXPECT_TRUE(Shown("ButtonReplay"));
  EXPECT_FALSE(Shown("ButtonNext"));
  ASSERT_TRUE(harness->Tap("ButtonReplay"));
  harness->Seconds(0.4);
  EXPECT_EQ(Board()->TextDifficult->text, "LEVEL 1") << "Replay plays the same level";
  EXPECT_EQ(Board()->Turn(), 1);
}

TEST_F(MenuAndPopupsTest, TwoPlayerResultsLeaveTheCounterAndHomeLeavesTheScene) {
  GoToPage(0);
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  // X (the second player) wins the top row.
  for (Point p : {Point(0, 1), Point(0, 0), Point(1, 1), Point(1, 0), Point(2, 2), Point(2, 0)}) TapCell(p.x, p.y);
  ASSERT_EQ(Board()->Result(), 2);
  WaitForResult();
  EXPECT_EQ(ResultText(), "PLAYER 2 WIN");
  EXPECT_EQ(Prefs::GetInt("CountLose", 6), 6);
  EXPECT_EQ(Prefs::HasKey("CountLose"), false);
  ASSERT_TRUE(harness->Tap("ButtonHome"));
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  EXPECT_EQ(harness->ActiveScene(), "Home");
}

TEST_F(MenuAndPopupsTest, AStoredLevelOutOfRangePlaysTheHardElevenBoard) {
  Restart({{"LevelCampain", 57}});
  ASSERT_TRUE(harness->Tap("ButtonCampain"));
  EXPECT_EQ(BoardController::cell, 11);
  EXPECT_EQ(BoardController::toWin, 5);
  EXPECT_EQ(BoardController::mode, 2);
}

// The banner covers the lowest strip of every screen: no control of the menu or of a match sits in it.
TEST_F(MenuAndPopupsTest, EveryControlStaysAboveTheBanner) {
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the menu";
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  harness->Frames(10);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "a match";
}

}  // namespace
}  // namespace twelve::tictactoe::test
