// The match's way through the screens: the result popup's panel for each mode and its next button, the
// replay's buttons, restarts and resumes that are not new games, the dates of the records, the menu's
// puzzle, editor and history buttons, the way back to the menu, the restart question, and the native
// engine's own operations.
#include <algorithm>
#include <functional>
#include <regex>

#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/PopupPuzzleResult.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "games/chess/scene/StockfishNET.h"
#include "games/chess/scene/UIController.h"
#include "platform/gfx/Clipboard.h"
#include "platform/ui/Text.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST_F(ChessSceneTest, TheResultPopupShowsThePanelOfItsModeAndOffersTheNextLevelOnce) {
  PopupResultChess* popup = Game()->popupResult.get();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->resultList.size(), 5u);
  struct Case {
    ChessGameMode mode;
    int level, result, entry;
    bool next;
  } cases[] = {
      {ChessGameMode::PVP, 0, 0, 0, false},  {ChessGameMode::PVP, 0, 1, 3, false},
      {ChessGameMode::PVP, 0, 2, 4, false},  {ChessGameMode::PVE, 5, 0, 0, false},
      {ChessGameMode::PVE, 5, 1, 1, true},   {ChessGameMode::PVE, 19, 1, 1, true},
      {ChessGameMode::PVE, 20, 1, 1, false}, {ChessGameMode::PVE, 5, 2, 2, false},
  };
  for (const Case& c : cases) {
    // The two-player Black win first: its panel must not stay under a later result of another kind.
    ASSERT_TRUE(Game()->match.Start(ChessGameMode::PVP, kStart, 0));
    popup->Show(2);
    ASSERT_TRUE(Game()->match.Start(c.mode, kStart, 0));
    Home()->currentBotLevel = c.level;
    popup->Show(c.result);
    harness->Seconds(0.4);
    EXPECT_EQ(popup->ShownEntry(), c.entry) << static_cast<int>(c.mode) << " " << c.result;
    int shown = static_cast<int>(std::count_if(popup->resultList.begin(), popup->resultList.end(),
                                               [](const Ref<GameObject>& e) { return e->activeSelf(); }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Shown("ButtonNext"), c.next) << "level " << c.level << " result " << c.result;
    EXPECT_EQ(popup->canNext, c.next);
  }

  // A win at level 4 (index 3): the next button starts level 5 once, however often it is tapped.
  Home()->OnButtonLevel(3, false);
  harness->Frames(1);
  popup->Show(1);
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_result_win.png"));
  popup->OnButtonNextLevel();
  popup->OnButtonNextLevel();
  EXPECT_EQ(Home()->currentBotLevel, 4);
  EXPECT_TRUE(Game()->match.Started());
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PVE);
}

// A puzzle ends on its own popup: the solved or the failed panel, then restart plays the same position
// again and next the chapter's following puzzle, solved or not; next after the chapter's last only closes.
TEST_F(ChessSceneTest, ThePuzzleResultRestartsThePuzzleOrGoesOnToTheNextOne) {
  PopupPuzzleResult* popup = Game()->ui->popupPuzzleResult.get();
  PopupSelectPuzzle* puzzles = Game()->popupSelectPuzzle.get();
  ASSERT_TRUE(popup && puzzles);
  int last = puzzles->Amount(0) - 1;
  ASSERT_GT(last, 3);
  struct Case {
    int level, result;
    const char* button;
    int levelAfter;
    bool starts;
  } cases[] = {
      {3, 0, "ButtonPuzzleRestart", 3, true}, {3, 0, "ButtonPuzzleNext", 4, true},
      {3, 1, "ButtonPuzzleRestart", 3, true}, {3, 1, "ButtonPuzzleNext", 4, true},
      {last, 1, "ButtonPuzzleNext", last, false}, {last, 0, "ButtonPuzzleNext", last, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.result) + " " + c.button);
    puzzles->LoadLevelDontHide(c.level);
    harness->Frames(1);
    Game()->match.Stop();  // the puzzle is over
    popup->CheckGameOver(c.result, "");
    harness->Seconds(0.4);
    EXPECT_TRUE(Shown("PopupPuzzleResult"));
    EXPECT_FALSE(Shown("PopupResultChess"));
    EXPECT_EQ(Shown("PuzzleSolved"), c.result != 0);
    EXPECT_EQ(Shown("PuzzleFailed"), c.result == 0);
    if (&c == &cases[0])
      ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_puzzle_failed.png"));
    ASSERT_TRUE(harness->Tap(c.button));
    ASSERT_TRUE(harness->Tap(c.button));  // a second tap while it fades starts nothing more
    harness->Seconds(0.4);
    EXPECT_FALSE(Shown("PopupPuzzleResult"));
    EXPECT_EQ(puzzles->currentLevel, c.levelAfter);
    EXPECT_EQ(Game()->match.Started(), c.starts);
    EXPECT_EQ(Game()->FEN, puzzles->Puzzles(0)[c.levelAfter]);
  }
}

TEST_F(ChessSceneTest, AReplayStartsPausedAtTheFirstSpeedWithoutTheLastGamesMoves) {
  SaveController::Instance->matchHistoryList.push_back(
      {"01/01/2026 10:00 AM", 1, false, {kStart, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"}});
  Home()->OnButton2P(kStart);
  harness->Frames(1);
  TapMove("d2", "d4");
  ASSERT_TRUE(Shown("Row0"));
  Home()->OnButtonBackWhilePlay();
  Home()->WatchMatch(0);
  harness->Frames(2);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::WATCH);
  EXPECT_FALSE(Shown("Row0")) << "the last game's moves are not shown over another game's replay";
  UIController* ui = Game()->ui.get();
  ASSERT_TRUE(ui->autoTxt && ui->speedTxt);
  ASSERT_TRUE(harness->Tap("ButtonAutoWatch"));
  ASSERT_TRUE(harness->Tap("ButtonSpeedUp"));
  ASSERT_TRUE(harness->Tap("ButtonSpeedUp"));
  EXPECT_EQ(ui->autoTxt->text, "PAUSE");
  EXPECT_EQ(ui->speedTxt->text, "x4");
  ASSERT_TRUE(harness->Tap("ButtonSpeedUp"));
  EXPECT_EQ(ui->speedTxt->text, "x1") << "after the fastest step the first comes back";
  ASSERT_TRUE(harness->Tap("ButtonSpeedUp"));

  // The panels name the replayed game's players, not the last game's: the record keeps the player's colour.
  SaveController::Instance->matchHistoryList.push_back(
      {"01/01/2026 11:00 AM", 2, true, {kStart, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"}});
  struct Names {
    int id;
    const char *white, *black;
  } names[] = {{0, "PLAYER", "OPPONENT"}, {1, "OPPONENT", "PLAYER"}};
  for (const Names& n : names) {
    Home()->WatchMatch(n.id);
    harness->Frames(1);
    EXPECT_EQ(ui->PlayerName(true), n.white) << n.id;
    EXPECT_EQ(ui->PlayerName(false), n.black) << n.id;
  }
  Home()->BackToHome();
  EXPECT_FALSE(Game()->autoPlay);
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::NONE) << "back at the menu no mode applies";
  harness->Seconds(0.4);
  Home()->WatchMatch(0);
  harness->Frames(2);
  EXPECT_FALSE(Game()->autoPlay);
  EXPECT_EQ(Game()->autoPlaySpeed, 0);
  EXPECT_EQ(ui->autoTxt->text, "PLAY");
  EXPECT_EQ(ui->speedTxt->text, "x1");
}

TEST_F(ChessSceneTest, ARestartOrAFailedResumeIsNotANewGameForTheAnalytics) {
  auto starts = [this] {
    auto names = fakes.analytics->Names();
    return std::count(names.begin(), names.end(), "Play_Chess");
  };
  Home()->OnButton2P(kStart);
  harness->Frames(1);
  EXPECT_EQ(starts(), 1);
  TapMove("e2", "e4");
  Home()->OnButtonRestart();
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupConfirm"));
  EXPECT_EQ(Game()->home->popupConfirm->title->text, "RESTART");
  EXPECT_EQ(Game()->home->popupConfirm->content->text, "Do you want to start new game");
  ASSERT_TRUE(harness->Tap("ButtonYes"));
  EXPECT_TRUE(Game()->match.Notations().empty()) << "the match starts again";
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PVP);
  Game()->Restart();
  EXPECT_EQ(starts(), 1);

  CachedMatch broken;
  broken.listFEN = {"not a position"};
  EXPECT_FALSE(Game()->LoadCachedGame(broken));
  EXPECT_TRUE(Game()->match.Started());
  EXPECT_EQ(starts(), 1);
}

TEST_F(ChessSceneTest, FinishedMatchesAndOwnPuzzlesAreDatedWithTheTimeOfDay) {
  const std::regex dated(R"(\d\d/\d\d/\d{4} \d\d:\d\d (AM|PM))");
  Home()->OnButton2P(kStart);
  harness->Frames(1);
  TapMove("f2", "f3");
  TapMove("e7", "e5");
  TapMove("g2", "g4");
  TapMove("d8", "h4");
  ASSERT_EQ(SaveController::Instance->matchHistoryList.size(), 1u);
  EXPECT_TRUE(std::regex_match(SaveController::Instance->matchHistoryList[0].date, dated))
      << SaveController::Instance->matchHistoryList[0].date;

  Home()->OnButtonCreatePuzzle();
  harness->Frames(1);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::CREATE_PUZZLE);
  Game()->SetBrush('K');
  Game()->OnBoardPress(ChessTable::SquareFromName("e1"));
  Game()->SetBrush('k');
  Game()->OnBoardPress(ChessTable::SquareFromName("e8"));
  Game()->SetBrush('R');
  Game()->OnBoardPress(ChessTable::SquareFromName("a1"));
  ASSERT_TRUE(Game()->CheckValidPuzzle());
  ASSERT_TRUE(Game()->SavePuzzle("Mine"));
  ASSERT_EQ(SaveController::Instance->savedPuzzleList.size(), 1u);
  EXPECT_TRUE(std::regex_match(SaveController::Instance->savedPuzzleList[0].createdDate, dated))
      << SaveController::Instance->savedPuzzleList[0].createdDate;
  // Outside the editor its position is not a puzzle to play.
  Home()->OnButton2P(kStart);
  harness->Frames(1);
  EXPECT_FALSE(Game()->CheckValidPuzzle());
}

TEST_F(ChessSceneTest, AFinishedGamesMovesCanBeLookedThroughButNotPlayedOn) {
  Home()->OnButton2P(kStart);
  harness->Frames(1);
  TapMove("f2", "f3");
  TapMove("e7", "e5");
  TapMove("g2", "g4");
  TapMove("d8", "h4");
  ASSERT_TRUE(Game()->match.Over());
  GameObject* row = harness->Find("Row0");
  ASSERT_TRUE(row);
  ASSERT_TRUE(harness->Tap(row->transform()->Find("White")->gameObject()));
  EXPECT_EQ(Game()->match.CurrentIndex(), 1) << "the position after f3";
  EXPECT_TRUE(Game()->PieceAt(ChessTable::SquareFromName("f3")));
  EXPECT_FALSE(Game()->PieceAt(ChessTable::SquareFromName("h4")));
  EXPECT_EQ(Game()->ui->resultTxt->text, "Black win") << "the result stays on show";
  TapMove("e7", "e5");
  EXPECT_EQ(Game()->match.Notations().size(), 4u) << "nothing is played in a finished game";
  EXPECT_FALSE(Game()->match.Started());
  // Back at the menu the finished game is left: no jump any more.
  Home()->BackToHome();
  Game()->LoadPastMove(3);
  EXPECT_EQ(Game()->match.CurrentIndex(), 1);
}

TEST_F(ChessSceneTest, TheHintPlaysTheNativeEnginesMoveForThePlayer) {
  if (!dynamic_cast<UciChessEngine*>(Sdk::ChessEngine().get())) GTEST_SKIP() << "no native engine installed";
  // At a managed level the hint still comes from the native engine, set up at skill 5.
  Home()->startFen = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
  Home()->popupSelectBotLevel->pColor = 0;
  Home()->OnButtonLevel(0, false);
  harness->Seconds(0.4);
  ASSERT_TRUE(Game()->useLowEloAI);
  EXPECT_EQ(StockfishNET::Game().Skill(), 5);
  ASSERT_TRUE(harness->Tap("ButtonHint"));
  // A weak engine may miss the mate: what counts is that it moved for the player, White.
  ASSERT_EQ(Game()->match.Notations().size(), 1u);
  EXPECT_TRUE(Game()->match.Table().isBlack);

  // A pawn the hint brings to the last rank (the only move here) waits for the player's choice.
  Home()->startFen = "2k5/P7/8/8/8/8/5q2/7K w - - 0 1";
  Home()->OnButtonLevel(5, false);
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonHint"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupChosePromote"));
  ASSERT_TRUE(harness->Tap("Promote5"));
  ASSERT_EQ(Game()->match.Notations().size(), 1u);
  EXPECT_EQ(Game()->match.Notations().front(), "a8Q+");
  // On the computer's turn the hint does nothing.
  ASSERT_FALSE(Game()->match.PlayerTurn());
  ASSERT_TRUE(harness->Tap("ButtonHint"));
  EXPECT_EQ(Game()->match.Notations().size(), 1u);
  ASSERT_TRUE(WaitForPlayerTurn(12));
  Game()->CopyFEN();
  EXPECT_EQ(Clipboard::GetText(), Game()->match.FENHistoryList().back());
  EXPECT_EQ(Clipboard::GetText().back(), ' ');
}

TEST_F(ChessSceneTest, TheMenuOpensThePuzzlesOverTheChaptersFirstPuzzleAndTheHistoryList) {
  Home()->OnButton2P(kStart);
  harness->Frames(1);
  TapMove("e2", "e4");
  Home()->OnButtonBackWhilePlay();
  harness->Seconds(0.4);
  Home()->OnButtonPuzzle();
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("HomeChess"));
  EXPECT_TRUE(Shown("PopupSelectPuzzle"));
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PUZZLE);
  // The puzzle screen opened empty, then the browser started its chapter's first puzzle behind itself.
  EXPECT_TRUE(Game()->match.Started());
  EXPECT_EQ(Game()->popupSelectPuzzle->currentLevel, 0);
  EXPECT_EQ(Game()->match.Notations().size(), 0u) << "the two-player game's moves are gone";
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_puzzle_scene.png"));

  Home()->LoadPuzzleLevel("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 2, true);
  harness->Frames(1);
  EXPECT_TRUE(Game()->match.Started());
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PUZZLE);
  Home()->BackToHome();
  harness->Seconds(0.4);
  Home()->OnButtonHistory();
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupHistory"));
}

// The menu's buttons: the editor, the finished matches and the store's review prompt.
TEST_F(ChessSceneTest, TheMenusButtonsOpenTheEditorTheHistoryAndTheReviewPrompt) {
  struct Case {
    const char* button;
    std::function<bool()> opened;
  } cases[] = {
      {"ButtonCreatePuzzle", [this] { return Game()->match.Mode() == ChessGameMode::CREATE_PUZZLE && !Shown("HomeChess"); }},
      {"ButtonHistory", [this] { return Shown("PopupHistory") && Shown("HomeChess"); }},
      {"ButtonRate", [this] { return fakes.review->requests.size() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Home()->BackToHome();
    harness->Seconds(0.4);
    if (&c == &cases[0]) ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_menu.png"));
    ASSERT_TRUE(harness->Tap(c.button));
    harness->Seconds(0.4);
    EXPECT_TRUE(c.opened());
    if (GameObject* history = harness->Find("PopupHistory"))
      if (history->activeSelf()) history->GetComponent<PopupHistory>()->Hide();
    harness->Seconds(0.4);
  }
}

TEST_F(ChessSceneTest, TheNativeEngineCanBeSetUpAndAskedDirectly) {
  if (!dynamic_cast<UciChessEngine*>(Sdk::ChessEngine().get())) GTEST_SKIP() << "no native engine installed";
  Home()->OnButton2P("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  harness->Frames(1);
  EXPECT_EQ(Game()->FENGenerate(), "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1 ");
  Game()->Level = 20;
  Game()->MaxTime = 100;
  Game()->InitCustomStockfish(Game()->FENGenerate());
  EXPECT_EQ(StockfishNET::Game().Skill(), 20);
  int r = Game()->StockfishEnginePerformAnalysis();
  EXPECT_EQ(StockfishNET::from_sq(r), ChessTable::SquareFromName("a1"));
  EXPECT_EQ(StockfishNET::to_sq(r), ChessTable::SquareFromName("a8")) << "the back-rank mate";
  Game()->InitStockfish();
  EXPECT_EQ(StockfishNET::Game().StartFen().substr(0, 8), "rnbqkbnr");

  // The random colour option draws each colour in time and keeps the option itself.
  bool seen[2] = {false, false};
  for (int i = 0; i < 64 && !(seen[0] && seen[1]); i++) seen[Game()->PlayerColorAffectView(2)] = true;
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_EQ(Game()->PlayerColorAffectView(1), 1);
  EXPECT_EQ(Game()->currentPlayerColor, 1);
}

}  // namespace
}  // namespace twelve::chess::test
