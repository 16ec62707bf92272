// The trace text and its label: each start's progress lines in order, the promotion's and the computer's
// lines, and the thin label that shows the newest of them.
#include <filesystem>
#include <functional>

#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/UIController.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

// The lines appear in the trace in this order (others may come between).
::testing::AssertionResult InOrder(const std::string& trace, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const auto& line : lines) {
    size_t found = trace.find(line, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << "\"" << line << "\" is missing after character " << at << " of:\n" << trace;
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> Lines(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const std::vector<std::string> kUiLines = {"init UI\n", "init player info\n", "active player info\n", "show UI\n"};

TEST_F(ChessSceneTest, EachStartWritesItsProgressLinesInOrder) {
  const std::string fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const std::string puzzle = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
  std::string resumed;  // the position the resumed match shows
  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<std::vector<std::string>()> lines;
  };
  std::vector<Case> cases = {
      {"managed level, white",
       [&] {
         Home()->popupSelectBotLevel->pColor = 0;
         Home()->OnButtonLevel(0, false);
       },
       [&] {
         return Lines({"Clear all\n", "GameMode:PVE\n", fen + "\n", "init\n", "botMove:False-playerTurn:True\n",
                       "init bot low elo\n", "init low elo done\n"},
                      kUiLines);
       }},
      {"native level, black",
       [&] {
         Home()->popupSelectBotLevel->pColor = 1;
         Home()->OnButtonLevel(5, false);
       },
       [&] {
         return Lines({"Clear all\n", "GameMode:PVE\n", fen + "\n", "init\n", "botMove:True-playerTurn:False\n",
                       "init high elo\n"},
                      kUiLines);
       }},
      {"two players", [&] { Home()->OnButton2P(fen); },
       [&] {
         return Lines({"Clear all\n", "GameMode:PVP\n", fen + "\n", "init\n", "botMove:False-playerTurn:True\n"}, kUiLines);
       }},
      {"puzzle", [&] { Game()->StartPuzzle(puzzle, 2, true); },
       [&] {
         return Lines({"Clear all\n", "GameMode:PUZZLE\n", puzzle + "\n", "init\n", "botMove:False-playerTurn:True\n",
                       "init high elo\n"},
                      kUiLines);
       }},
      {"resume",
       [&] {
         Home()->popupSelectBotLevel->pColor = 0;
         Home()->OnButtonLevel(0, false);
         TapMove("e2", "e4");
         ASSERT_TRUE(WaitForPlayerTurn());
         Home()->OnButtonBackWhilePlay();
         harness->Seconds(0.4);
         resumed = Game()->match.FENHistoryList().back();
         Home()->LoadCachedGame();
       },
       [&] {
         return Lines({"Clear all\n", "GameMode:PVE\n", resumed + "\n", "init\n", "botMove:False-playerTurn:True\n",
                       "init bot low elo\n", "init low elo done\n"},
                      kUiLines);
       }},
      {"replay",
       [&] {
         Home()->OnButtonLevel(0, false);  // a game's trace first: the replay starts its own
         SaveController::Instance->matchHistoryList.push_back({"01/01/2026 10:00 AM", 1, false, {puzzle, fen}});
         Home()->WatchMatch(static_cast<int>(SaveController::Instance->matchHistoryList.size()) - 1);
       },
       [&] {
         return Lines({"Clear all\n", "GameMode:WATCH\n", puzzle + "\n", "init\n", "botMove:False-playerTurn:True\n"},
                      kUiLines);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    const std::string trace = Game()->ui->DebugText();
    EXPECT_EQ(trace.rfind("Clear all\n", 0), 0u) << "a start clears the trace first: " << trace;
    EXPECT_TRUE(InOrder(trace, c.lines()));
    // The label shows the newest lines: the start's last one at its right end.
    Text* label = harness->Find("DebugText")->GetComponent<Text>();
    EXPECT_EQ(label->text, UIController::DebugLabelText(trace));
    EXPECT_TRUE(label->text.ends_with("show UI")) << label->text;
    harness->Frames(1);
    harness->Seconds(2.5);  // a computer that opens has moved; nothing is left running
    Home()->OnButtonBackWhilePlay();
    harness->Seconds(0.4);
  }
}

// The label: one thin, muted line under the buttons, over nothing else, above the banner space.
TEST_F(ChessSceneTest, TheTraceLabelIsAThinLineUnderTheButtons) {
  Home()->OnButtonLevel(0, false);
  TapMove("e2", "e4");
  ASSERT_TRUE(WaitForPlayerTurn());
  harness->Frames(2);
  GameObject* label = harness->Find("DebugText");
  ASSERT_TRUE(label && label->activeInHierarchy());
  Rect shown = UI::RectOf(label)->WorldBounds();
  EXPECT_GE(shown.y, Style::BannerSpace - 0.5f);
  EXPECT_LE(shown.height, 20.0f);
  for (const char* other : {"ButtonUndo", "ButtonHint", "ButtonRestart", "MoveList", "ChessBoard"}) {
    Rect r = UI::RectOf(harness->Find(other))->WorldBounds();
    EXPECT_TRUE(r.y >= shown.y + shown.height - 0.5f || r.y + r.height <= shown.y + 0.5f)
        << other << " overlaps it: " << r.y << "+" << r.height << " label " << shown.y << "+" << shown.height;
  }
  EXPECT_FALSE(label->GetComponent<Text>()->text.empty());
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screenshots");
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_debug_label.png"));

  struct Case {
    std::string trace, label;
  } cases[] = {
      {"", ""},
      {"Clear all\nGameMode:PVE\n", "Clear all | GameMode:PVE"},
      {"\n\nMovesStockFish", "MovesStockFish"},
      {"Start Check R", "Start Check R"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIController::DebugLabelText(c.trace), c.label) << c.trace;
  std::string longTrace;
  for (int i = 0; i < 40; i++) longTrace += "line " + std::to_string(i) + "\n";
  std::string cut = UIController::DebugLabelText(longTrace);
  EXPECT_LE(cut.size(), UIController::kDebugLabelChars);
  EXPECT_TRUE(cut.starts_with("...")) << cut;
  EXPECT_TRUE(cut.ends_with("line 38 | line 39")) << "the newest lines show: " << cut;
}

// A promotion sets "Start Promote", then "Start Check R"; a turn that passes to the computer says so; the
// native engine's answer is traced as the move it wants, or as an error when its start square is empty.
TEST_F(ChessSceneTest, APromotionAndTheComputersMovesWriteTheirLines) {
  Sdk::Install(std::shared_ptr<ChessEngineService>(fakes.chessEngine));
  const std::string promote = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
  auto promoteToQueen = [&] {
    TapMove("a7", "a8");
    harness->Seconds(0.4);
    ASSERT_TRUE(harness->Tap("Promote5"));
  };

  Home()->OnButton2P(promote);
  promoteToQueen();
  EXPECT_EQ(Game()->match.Notations().back(), "a8Q+");
  EXPECT_EQ(Game()->ui->DebugText(), "Start Check R") << "two players: nothing follows";
  Home()->OnButtonBackWhilePlay();

  Log::SetCapture(true);
  Log::ClearCaptured();
  fakes.chessEngine->QueueMoves({"e8e7"});
  Home()->startFen = promote;
  Home()->popupSelectBotLevel->pColor = 0;
  Home()->OnButtonLevel(5, false);
  promoteToQueen();
  EXPECT_EQ(Game()->ui->DebugText(), "Bot Move:True");
  ASSERT_TRUE(WaitForPlayerTurn());
  EXPECT_EQ(Game()->ui->DebugText(), "Want Move:k from 60 to 52");
  EXPECT_NE(Log::Captured().find("Want Move:k from 60 to 52"), std::string::npos);
  Home()->OnButtonBackWhilePlay();

  // A start square with nothing on it: the error line, then the managed engine answers instead.
  Log::ClearCaptured();
  fakes.chessEngine->QueueMoves({"e3e4"});
  Home()->startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  Home()->popupSelectBotLevel->pColor = 1;
  Home()->OnButtonLevel(5, false);
  ASSERT_TRUE(WaitForPlayerTurn(12));
  std::string log = Log::Captured();
  Log::SetCapture(false);
  EXPECT_EQ(Game()->ui->DebugText().rfind("Bot Error Move:20", 0), 0u) << Game()->ui->DebugText();
  EXPECT_NE(log.find("Bot Error Move:20"), std::string::npos) << log;
  EXPECT_EQ(Game()->match.Notations().size(), 1u) << "the computer still opened";
}

}  // namespace
}  // namespace twelve::chess::test
