// The match on screen: undo through the rewarded video, the hold-to-preview input, the move timer of
// timed campaign levels, and the static handles once the scene is gone.
#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/BurstEffect.h"
#include "platform/ui/CanvasGroup.h"
#include "services/RewardReceivers.h"
#include "tests/games/tictactoe/scene/TicTacToeSceneFixture.h"

namespace twelve::tictactoe::test {
namespace {

class BoardControllerTest : public TicTacToeSceneTest {
 protected:
  // A free 3x3 game; `xOpens` makes X (the computer, against it) begin.
  void StartFreeGame(bool isCom, bool xOpens) {
    Board()->SetRandom(&random);
    GoToPage(0);
    Board()->TurnGame = xOpens ? 1 : 2;
    Map()->Create(isCom);
    harness->Frames(1);
  }
  int Stones() const { return static_cast<int>(Board()->CurrentMatch().undoMove().size()); }
  int VideosShown() const { return ads->CountOf("Show", AdFormat::Rewarded); }

  ScriptedRandom random;
};

struct UndoCase {
  const char* name;
  bool isCom;
  bool xOpens;
  std::vector<Point> taps;  // the human's (or both players') taps before the undo
  int movesBefore;
  int movesAfter;
  int turnAfter;
  bool videoAsked;
};

TEST_F(BoardControllerTest, UndoTakesBackByTheRewardedVideo) {
  const std::vector<UndoCase> cases = {
      {"computer, no move", true, false, {}, 0, 0, 1, false},
      {"computer, its opening only", true, true, {}, 1, 1, 1, true},  // it opens again
      {"computer, a move and its answer", true, false, {{1, 1}}, 2, 0, 1, true},
      {"two players, no move", false, false, {}, 0, 0, 1, false},
      {"two players, one move", false, false, {{1, 1}}, 1, 0, 1, true},
      {"two players, two moves", false, false, {{1, 1}, {0, 0}}, 2, 1, 2, true},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartFreeGame(c.isCom, c.xOpens);
    if (c.isCom && c.xOpens) WaitForComputer();
    for (Point p : c.taps) {
      TapCell(p.x, p.y);
      if (c.isCom) WaitForComputer();
    }
    ASSERT_EQ(Stones(), c.movesBefore);
    const std::vector<Point> before = Board()->CurrentMatch().undoMove();
    const int shown = VideosShown();

    ASSERT_TRUE(harness->Tap("ButtonUndo"));
    EXPECT_EQ(VideosShown() - shown, c.videoAsked ? 1 : 0);
    PayUndoVideo();  // with no video asked for, the ad service has no reward to pay
    if (!c.videoAsked) RewardReceivers::Pay(RewardId::TicTacToeUndo);  // and the board itself has none to take
    if (c.isCom && c.xOpens) {
      EXPECT_EQ(Stones(), 0);
      EXPECT_TRUE(Board()->ComputerThinking());
      WaitForComputer();
    }
    EXPECT_EQ(Stones(), c.movesAfter);
    EXPECT_EQ(Board()->Turn(), c.turnAfter);
    EXPECT_TRUE(Board()->CanTouch());
    // The cells on screen match the moves left.
    int marks = 0;
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 3; ++col) {
        CellController* cell = Cell(col, r);
        marks += cell->SoHuu != 0;
        EXPECT_EQ(cell->ImageO->activeSelf(), cell->SoHuu == 1);
        EXPECT_EQ(cell->ImageX->activeSelf(), cell->SoHuu == 2);
        EXPECT_EQ(cell->Empty->activeSelf(), cell->SoHuu == 0);
      }
    EXPECT_EQ(marks, c.movesAfter);
    if (c.movesAfter > 0 && !(c.isCom && c.xOpens)) {
      EXPECT_EQ(Board()->CurrentMatch().undoMove().front(), before.front());
    }
  }
}

TEST_F(BoardControllerTest, AnUndoPaidWhileTheComputerAnswersChangesNothing) {
  StartFreeGame(true, false);
  TapCell(1, 1);
  ASSERT_TRUE(Board()->ComputerThinking());
  ASSERT_TRUE(RewardReceivers::Pay(RewardId::TicTacToeUndo));
  EXPECT_EQ(Owner(1, 1), 1);
  WaitForComputer();
  EXPECT_EQ(Stones(), 2);
  EXPECT_EQ(Board()->Turn(), 1);
}

TEST_F(BoardControllerTest, AHoldShowsThePreviewAndTheReleasePlaces) {
  StartFreeGame(false, false);
  GameObject* previewO = Board()->ImageO.get();
  const Vec2 at = *harness->ScreenPointOf(Cell(2, 1)->gameObject());

  InputPress(at);
  harness->Seconds(0.1);
  EXPECT_FALSE(previewO->activeSelf()) << "a short hold shows nothing yet";
  harness->Seconds(0.2);
  ASSERT_TRUE(previewO->activeSelf());
  EXPECT_EQ(UI::RectOf(previewO)->anchoredPosition, UI::RectOf(Cell(2, 1))->anchoredPosition);
  EXPECT_EQ(Owner(2, 1), 0);
  InputRelease(at);
  EXPECT_FALSE(previewO->activeSelf());
  EXPECT_EQ(Owner(2, 1), 1);

  // X's turn now: its own preview; a release over the occupied cell places nothing.
  InputPress(at);
  harness->Seconds(0.3);
  EXPECT_FALSE(Board()->ImageX->activeSelf()) << "no preview over an occupied cell";
  InputRelease(at);
  EXPECT_EQ(Board()->Turn(), 2);
  const Vec2 free = *harness->ScreenPointOf(Cell(0, 0)->gameObject());
  InputPress(free);
  harness->Seconds(0.3);
  EXPECT_TRUE(Board()->ImageX->activeSelf());
  InputRelease(free);
  EXPECT_EQ(Owner(0, 0), 2);
}

// The spark leaves one end cell of the run and reaches the other in 1.2 s at an even pace: left to right
// on rows, bottom to top on columns, top-left to bottom-right and bottom-left to top-right on diagonals.
TEST_F(BoardControllerTest, TheSparkRunsFromEndToEndOfTheWinningRun) {
  struct Case {
    const char* run;
    std::vector<Point> o, x;  // O's moves (the last one wins) and X's in between
    Point from, to;
  };
  const std::vector<Case> cases = {
      {"row", {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}}, {0, 0}, {2, 0}},
      {"column", {{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}}, {0, 2}, {0, 0}},
      {"down-right diagonal", {{0, 0}, {1, 1}, {2, 2}}, {{1, 0}, {2, 0}}, {0, 0}, {2, 2}},
      {"down-left diagonal", {{2, 0}, {1, 1}, {0, 2}}, {{0, 0}, {1, 0}}, {0, 2}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    StartFreeGame(false, false);
    for (size_t i = 0; i < c.o.size(); ++i) {
      TapCell(c.o[i].x, c.o[i].y);
      if (i < c.x.size()) TapCell(c.x[i].x, c.x[i].y);
    }
    ASSERT_EQ(Board()->Result(), 1);
    const Vec2 from = UI::RectOf(Cell(c.from.x, c.from.y))->anchoredPosition;
    const Vec2 to = UI::RectOf(Cell(c.to.x, c.to.y))->anchoredPosition;
    const float path = (to - from).Length();
    auto sparkAt = [&](Vec2 expected, float tolerance) {
      const Vec2 at = UI::RectOf(Board()->MoveEffect.get())->anchoredPosition;
      EXPECT_LE((at - expected).Length(), tolerance) << at.x << "," << at.y;
    };
    sparkAt(from, 0.05f * path);  // a frame or two into its run
    harness->Seconds(0.6);
    sparkAt((from + to) * 0.5f, 0.05f * path);
    harness->Seconds(0.7);
    sparkAt(to, 0.5f);
    ASSERT_TRUE(harness->Tap("ButtonBack"));
  }
}

// The fireworks come in bursts at scattered spots; each burst's pieces fly out around its own spot, so
// their mean position stays where the burst began.
TEST_F(BoardControllerTest, EachFireworkBurstSpreadsAroundItsOwnSpot) {
  StartFreeGame(false, false);
  BurstEffect* fire = Board()->FireWork.get();
  ASSERT_GT(fire->bursts, 1);
  fire->Play();
  struct Burst {
    std::vector<Ref<GameObject>> pieces;
    Vec2 start;
    float drift = 0;
  };
  std::vector<Burst> bursts;
  auto mean = [](const Burst& b, bool& whole) {
    Vec2 sum;
    whole = true;
    for (const auto& p : b.pieces) {
      if (!p || p->IsDestroyPending()) whole = false;
      else sum += UI::RectOf(p.get())->anchoredPosition;
    }
    return sum * (1.0f / b.pieces.size());
  };
  for (int frame = 0; frame < 120; ++frame) {
    harness->Frames(1);
    Burst fresh;
    for (auto& child : fire->gameObject()->children())
      if (child->name != "Seen") {  // a piece not looked at yet
        child->name = "Seen";
        fresh.pieces.emplace_back(child.get());
      }
    bool whole = true;
    for (Burst& b : bursts) {
      const Vec2 now = mean(b, whole);
      if (whole) b.drift = std::max(b.drift, (now - b.start).Length());
    }
    if (!fresh.pieces.empty()) {
      fresh.start = mean(fresh, whole);
      bursts.push_back(std::move(fresh));
    }
  }
  ASSERT_EQ(static_cast<int>(bursts.size()), fire->bursts);
  for (size_t i = 0; i < bursts.size(); ++i)
    EXPECT_LT(bursts[i].drift, 0.15f * fire->distance) << "burst " << i << " drifts away from its spot";
}

// The side to move shows full with its mark pulsing up to 1.2; the other is dimmed to 0.3 and still.
TEST_F(BoardControllerTest, TheTurnBadgesFollowTheSideToMove) {
  auto expectBadges = [this](int side) {
    const bool o = side == MARK_O;
    EXPECT_FLOAT_EQ(Board()->IconO->alpha, o ? 1 : 0.3f);
    EXPECT_FLOAT_EQ(Board()->IconX->alpha, o ? 0.3f : 1);
    const float pulse = (o ? Board()->ScaleO : Board()->ScaleX)->transform()->localScale.x;
    const float still = (o ? Board()->ScaleX : Board()->ScaleO)->transform()->localScale.x;
    EXPECT_GT(pulse, 1.02f);
    EXPECT_LE(pulse, 1.2f + 1e-4f);
    EXPECT_FLOAT_EQ(still, 1);
  };
  StartFreeGame(true, true);  // the computer opens
  harness->Seconds(0.3);      // into its thinking pause
  {
    SCOPED_TRACE("the computer thinking over its opening");
    expectBadges(MARK_X);
  }
  WaitForComputer();
  harness->Seconds(0.5);
  {
    SCOPED_TRACE("the player's move");
    expectBadges(MARK_O);
  }
  TapCell(1, 1);
  harness->Seconds(0.4);
  {
    SCOPED_TRACE("the computer answering");
    expectBadges(MARK_X);
  }
}

TEST_F(BoardControllerTest, TimedCampaignLevelsPlayForTheSlowPlayer) {
  Restart({{"LevelCampain", 2}, {"CountLose", 0}});  // the third level: 3x3, easy, timed
  Board()->SetRandom(&random);
  harness->Tap("ButtonCampain");
  ASSERT_TRUE(Board()->CurrentMatch().Timed());
  EXPECT_TRUE(Shown("TextTime"));
  harness->Seconds(8);
  EXPECT_EQ(Stones(), 0) << "the timer waits for the first release over a cell";

  TapCell(1, 1);
  WaitForComputer();
  ASSERT_EQ(Stones(), 2);
  EXPECT_EQ(Board()->TextTime->text, "5") << "the label shows the last tick, not the 6 s just set";
  harness->Seconds(5.5);
  EXPECT_EQ(Stones(), 2);
  harness->Seconds(0.6);
  EXPECT_EQ(Stones(), 3) << "at 0 an empty cell is played for the player";
  // With every pick the first: the computer took the first cell by its neighbour, the timer the first
  // empty one.
  EXPECT_EQ(Owner(0, 0), 2);
  EXPECT_EQ(Owner(1, 0), 1);
}

TEST_F(BoardControllerTest, TheStaticHandlesReadAsEmptyOnceTheSceneIsLeft) {
  StartFreeGame(true, false);
  TapCell(1, 1);
  ASSERT_TRUE(RewardReceivers::IsAlive(RewardId::TicTacToeUndo));
  ASSERT_TRUE(DifficultyTargets::IsAlive(DifficultyGame::TicTacToe));
  Controller::Instance->LoadScene("Home", false);
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));

  EXPECT_FALSE(BoardController::instance);
  EXPECT_FALSE(MapTicTacToe::instance);
  for (auto& row : BoardController::chessBoard)
    for (auto& cell : row) EXPECT_FALSE(cell);
  EXPECT_FALSE(RewardReceivers::Pay(RewardId::TicTacToeUndo));
  EXPECT_FALSE(DifficultyTargets::SetLevel(DifficultyGame::TicTacToe, 2));

  // Opening the scene again and starting a board claims them afresh.
  OpenScene();
  StartFreeGame(true, false);
  EXPECT_TRUE(BoardController::instance);
  EXPECT_TRUE(RewardReceivers::IsAlive(RewardId::TicTacToeUndo));
}

}  // namespace
}  // namespace twelve::tictactoe::test
