// The chess scene played headless: the menu and level list, moves by taps, whole games against a managed
// and a native level, two players with undo, and a match left and resumed.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/Localize.h"
#include "games/common/scene/BurstEffect.h"
#include "games/chess/scene/StockfishNET.h"
#include "games/chess/scene/UIController.h"
#include "platform/core/Log.h"
#include "platform/gfx/Clipboard.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Button.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screenshots");
  return std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_" + name + ".png";
}

TEST_F(ChessSceneTest, TheLevelListStartsAManagedLevelAndTapsMovePieces) {
  ASSERT_TRUE(harness->Tap("ButtonPlayWithBot"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupSelectBotLevel"));
  ASSERT_TRUE(harness->Screenshot(Shot("levels")));
  ASSERT_TRUE(harness->Tap("Level1"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupNotice")) << "a locked level shows the notice";
  ASSERT_TRUE(harness->Tap("ButtonNoticeOk"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("Level0"));
  harness->Frames(2);
  ASSERT_TRUE(Game()->match.Started());
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PVE);
  EXPECT_TRUE(Game()->useLowEloAI);
  auto names = fakes.analytics->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Play_Chess"), 1);

  TapMove("e2", "e4");
  ASSERT_EQ(Game()->match.Notations(), (std::vector<std::string>{"e4"}));
  ASSERT_TRUE(WaitForPlayerTurn(12));
  EXPECT_EQ(Game()->match.Notations().size(), 2u) << "the managed engine answered";
  // A tap on an own piece marks its targets; a tap on an illegal square keeps the position.
  harness->TapAt(Game()->TileScreenPoint(Sq("g1")));
  EXPECT_EQ(Game()->SelectedTile(), Sq("g1"));
  ASSERT_TRUE(harness->Screenshot(Shot("game_selected")));
  harness->TapAt(Game()->TileScreenPoint(Sq("g4")));
  EXPECT_EQ(Game()->match.Notations().size(), 2u);
}

// The player's side plays the native engine's best move at full strength, so the game ends quickly.
void PlayToTheEnd(ChessSceneTest* t, SceneHarness& harness, ChessGameController* game, int maxPlies) {
  for (int ply = 0; ply < maxPlies && game->match.Started(); ply++) {
    ASSERT_TRUE(harness.RunUntil(
        [game] { return !game->match.Started() || (game->match.PlayerTurn() && !game->ComputerBusy()); }, 20));
    if (!game->match.Started()) break;
    ChessSearch search{game->match.FENHistoryList()[game->match.CurrentIndex()], {}, 20, 30, 0};
    auto best = Sdk::ChessEngine()->Search(search);
    ASSERT_TRUE(best && !best->bestMove.empty());
    int from = ChessTable::SquareFromName(best->bestMove.substr(0, 2));
    int to = ChessTable::SquareFromName(best->bestMove.substr(2, 2));
    ASSERT_TRUE(game->ValidatePieceMove(from, to, false, 5)) << best->bestMove;
  }
  (void)t;
}

TEST_F(ChessSceneTest, WholeGamesAgainstLevel1AndLevel6EndWithTheResultPopup) {
  if (!dynamic_cast<UciChessEngine*>(Sdk::ChessEngine().get())) GTEST_SKIP() << "no native engine installed";
  for (int level : {0, 5}) {
    Home()->OnButtonLevel(level, false);
    harness->Frames(1);
    ASSERT_EQ(Game()->useLowEloAI, level < 3);
    PlayToTheEnd(this, *harness, Game(), 200);
    ASSERT_FALSE(Game()->match.Started()) << "level " << level;
    EXPECT_EQ(Game()->match.ResultStr(), "1-0") << "level " << level;
    harness->Seconds(2.5);
    EXPECT_TRUE(Shown("PopupResultChess"));
    if (level == 0) ASSERT_TRUE(harness->Screenshot(Shot("result")));
    EXPECT_EQ(SaveController::Instance->currentUnlockedLevel, level == 0 ? 1 : 1) << "only the highest level unlocks";
    harness->Tap("ButtonMenu");
    harness->Seconds(0.5);
  }
  EXPECT_EQ(SaveController::Instance->botMatchStats[0], "0|1|0");
  EXPECT_EQ(SaveController::Instance->botMatchStats[5], "0|1|0");
  EXPECT_EQ(Prefs::GetInt("MatchCount", 0), 2);
  EXPECT_EQ(Prefs::GetInt("CachedBotMatch", 0), 0) << "a finished game is not offered for resuming";
}

TEST_F(ChessSceneTest, TwoPlayersUndoOnePlyAndTheMoveListJumps) {
  ASSERT_TRUE(harness->Tap("Button2P"));
  harness->Frames(2);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::PVP);
  EXPECT_FALSE(Shown("ButtonHint"));
  // Each player has an undo button, which takes taps while that player made the last move.
  UIController* ui = Game()->ui.get();
  struct Step {
    std::function<void()> act;
    size_t moves;
    bool undo1, undo2;
  } steps[] = {
      {[] {}, 0, false, false},
      {[&] { TapMove("e2", "e4"); }, 1, true, false},
      {[&] { TapMove("e7", "e5"); }, 2, false, true},
      {[&] { TapMove("g1", "f3"); }, 3, true, false},
      {[&] { ASSERT_TRUE(harness->Tap("ButtonUndo")); }, 2, false, true},
      {[&] { ASSERT_TRUE(harness->Tap("ButtonUndo")); }, 2, false, true},
      {[&] { ASSERT_TRUE(harness->Tap("ButtonUndo2")); }, 1, true, false},
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    SCOPED_TRACE(i);
    steps[i].act();
    EXPECT_EQ(Game()->match.Notations().size(), steps[i].moves);
    EXPECT_EQ(ui->btnUndo1->interactable, steps[i].undo1);
    EXPECT_EQ(ui->btnUndo2->interactable, steps[i].undo2);
    if (i == 3) ASSERT_TRUE(harness->Screenshot(Shot("two_players")));
  }
  EXPECT_EQ(Game()->match.Notations(), (std::vector<std::string>{"e4"}));
  // A tap on e4 in the move list shows the position after it; a move there replaces the rest.
  TapMove("d7", "d5");
  GameObject* row = harness->Find("Row0");
  ASSERT_TRUE(row);
  ASSERT_TRUE(harness->Tap(row->transform()->Find("White")->gameObject()));
  EXPECT_EQ(Game()->match.CurrentIndex(), 1);
  TapMove("c7", "c5");
  EXPECT_EQ(Game()->match.Notations(), (std::vector<std::string>{"e4", "c5"}));
  EXPECT_EQ(StockfishNET::Game().Moves(), (std::vector<std::string>{"c7c5"})) << "the jump set the bridge up from that position";
  // A two-player restart sets the native engine up again, so later moves still reach it.
  Game()->Restart();
  harness->Frames(1);
  EXPECT_TRUE(StockfishNET::Game().Held());
  TapMove("d2", "d4");
  EXPECT_EQ(StockfishNET::Game().Moves(), (std::vector<std::string>{"d2d4"}));
}

TEST_F(ChessSceneTest, AMatchLeftMidwayResumesAfterTheSceneIsOpenedAgain) {
  Home()->OnButtonLevel(0, false);
  harness->Frames(1);
  TapMove("d2", "d4");
  ASSERT_TRUE(WaitForPlayerTurn(12));
  std::vector<std::string> fens = Game()->match.FENHistoryList();
  ASSERT_EQ(fens.size(), 3u);
  ASSERT_TRUE(harness->Tap("ButtonOptions"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonHome"));
  harness->Seconds(0.4);
  EXPECT_EQ(Prefs::GetInt("CachedBotMatch", 0), 1);

  Reopen();
  ASSERT_TRUE(harness->Tap("ButtonPlayWithBot"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupLoadCachedGame"));
  ASSERT_TRUE(harness->Tap("ButtonResumeYes"));
  harness->Frames(2);
  ASSERT_TRUE(Game()->match.Started());
  EXPECT_EQ(Game()->match.FENHistoryList(), fens);
  EXPECT_EQ(Prefs::GetInt("CachedBotMatch", 0), 1) << "a resumed match stays resumable";
  EXPECT_TRUE(Game()->match.PlayerTurn());
}

TEST_F(ChessSceneTest, AFinishedGameIsInTheHistoryAndReplays) {
  ASSERT_TRUE(harness->Tap("Button2P"));
  harness->Frames(2);
  TapMove("f2", "f3");
  TapMove("e7", "e5");
  TapMove("g2", "g4");
  TapMove("d8", "h4");
  ASSERT_FALSE(Game()->match.Started());
  EXPECT_EQ(Game()->match.Notations().back(), "Qh4#");
  harness->Seconds(2.5);
  ASSERT_TRUE(Shown("PopupResultChess"));
  EXPECT_EQ(SaveController::Instance->p2pStats, "0|0|1");
  ASSERT_TRUE(harness->Tap("ButtonMenu"));
  harness->Seconds(0.5);
  ASSERT_TRUE(harness->Tap("ButtonHistory"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("HistoryRow0"));
  EXPECT_FALSE(Shown("HistoryRow1"));
  ASSERT_TRUE(harness->Screenshot(Shot("history")));
  ASSERT_TRUE(harness->Tap("HistoryRow0"));
  harness->Frames(2);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::WATCH);
  ASSERT_TRUE(harness->Tap("ButtonWatchNext"));
  ASSERT_TRUE(harness->Tap("ButtonWatchNext"));
  EXPECT_EQ(Game()->currentMove, 2);
  ASSERT_TRUE(harness->Tap("ButtonWatchBack"));
  EXPECT_EQ(Game()->currentMove, 1);
  ASSERT_TRUE(harness->Tap("ButtonAutoWatch"));
  harness->Seconds(3.2);
  EXPECT_EQ(Game()->currentMove, 2) << "one step each 3 s at the first speed";
  ASSERT_TRUE(harness->Tap("ButtonSpeedUp"));
  harness->Seconds(1.6);
  EXPECT_EQ(Game()->currentMove, 3);
  harness->Seconds(5);
  EXPECT_EQ(Game()->currentMove, 4) << "the last position stays";
  ASSERT_TRUE(harness->Screenshot(Shot("replay")));
}

// The screen opens the promotion chooser with the promoting side's pieces; the piece chosen is played
// when the match asked for the choice.
TEST_F(ChessSceneTest, TheScreenOpensThePromotionChooserWithThePromotingSidesPieces) {
  struct Case {
    const char* fen;
    const char *from, *to;
    bool black;
    const char* letters;
    char piece;
  } cases[] = {
      // A pawn each besides, so the bishop leaves enough to play on.
      {"k7/4P2p/8/8/8/8/7P/K7 w - - 0 1", "e7", "e8", false, "NBRQ", 'B'},
      {"k7/7p/8/8/8/8/4p2P/K7 b - - 0 1", "e2", "e1", true, "nbrq", 'b'},
  };
  UIController* ui = Game()->ui.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    Home()->OnButton2P(c.fen);
    harness->Frames(2);
    // The match opens it through the screen when the pawn reaches the last rank.
    TapMove(c.from, c.to);
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupChosePromote"));
    const auto& choices = ui->popupChosePromote->choices;
    ASSERT_EQ(choices.size(), 4u);
    for (int i = 0; i < 4; i++) EXPECT_EQ(choices[i]->sprite, Game()->PieceSprite(c.letters[i])) << c.letters[i];
    ASSERT_TRUE(harness->Tap("Promote3"));
    harness->Seconds(0.4);
    EXPECT_EQ(Game()->match.Table().At(Sq(c.to)), c.piece);
    EXPECT_EQ(Game()->match.Table().At(Sq(c.from)), kEmpty);
    // Opened without a promotion under way, it shows the same pieces, and its choice plays nothing.
    std::string before = Game()->match.Table().Fen();
    ui->ShowPromote(Sq(c.from), Sq(c.to), c.black);
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupChosePromote"));
    for (int i = 0; i < 4; i++) EXPECT_EQ(choices[i]->sprite, Game()->PieceSprite(c.letters[i])) << c.letters[i];
    ASSERT_TRUE(harness->Tap("Promote4"));
    harness->Seconds(0.4);
    EXPECT_EQ(Game()->match.Table().Fen(), before);
  }
}

TEST_F(ChessSceneTest, ThePromotionChooserThePopupsAndTheThemes) {
  Home()->OnButton2P("k7/4P3/8/8/8/8/7p/K7 w - - 0 1");
  harness->Frames(2);
  TapMove("e7", "e8");
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupChosePromote"));
  // The board takes no touch while the chooser is open.
  TapMove("a1", "b1");
  EXPECT_TRUE(Game()->match.Notations().empty());
  ASSERT_TRUE(harness->Screenshot(Shot("promote")));
  ASSERT_TRUE(harness->Tap("Promote2"));
  harness->Seconds(0.4);
  EXPECT_EQ(Game()->match.Table().At(Sq("e8")), 'N');
  EXPECT_EQ(Game()->match.Notations(), (std::vector<std::string>{"e8N"}));

  ASSERT_TRUE(harness->Tap("ButtonOptions"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Screenshot(Shot("options")));
  ASSERT_TRUE(harness->Tap("ButtonCopyPgn"));
  EXPECT_NE(Clipboard::GetText().find("1. e8N "), std::string::npos);
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonRestart"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupConfirm"));
  ASSERT_TRUE(harness->Screenshot(Shot("confirm")));
  ASSERT_TRUE(harness->Tap("ButtonYes"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Game()->match.Notations().empty()) << "restarted";
  for (int theme : {1, 2}) {
    Localize::SelectTheme(theme);
    TapMove("e7", "e8");
    harness->Seconds(0.4);
    ASSERT_TRUE(harness->Tap("Promote5"));
    harness->Seconds(0.4);
    ASSERT_TRUE(harness->Screenshot(Shot("theme" + std::to_string(theme))));
    Game()->Restart();
    harness->Frames(1);
  }
  EXPECT_EQ(Prefs::GetInt("Theme", 0), 2);
}

TEST_F(ChessSceneTest, AJumpToAPositionWithTheComputerToMoveLetsItMoveAndUndoWaitsForIt) {
  Home()->OnButtonLevel(0, false);
  harness->Frames(1);
  TapMove("e2", "e4");
  EXPECT_TRUE(Game()->ComputerBusy());
  ASSERT_TRUE(harness->Tap("ButtonUndo"));
  EXPECT_EQ(Game()->match.Notations().size(), 1u) << "no undo while the computer is to move";
  ASSERT_TRUE(WaitForPlayerTurn(12));
  TapMove("d2", "d4");
  ASSERT_TRUE(WaitForPlayerTurn(12));
  ASSERT_EQ(Game()->match.Notations().size(), 4u);
  // The player's own first move in the list: the computer is to move there, and it does.
  GameObject* row = harness->Find("Row0");
  ASSERT_TRUE(row);
  ASSERT_TRUE(harness->Tap(row->transform()->Find("White")->gameObject()));
  EXPECT_EQ(Game()->match.CurrentIndex(), 1);
  ASSERT_TRUE(WaitForPlayerTurn(12));
  EXPECT_EQ(Game()->match.Notations().size(), 2u) << "the computer's move replaced the rest of the game";
  EXPECT_EQ(Game()->match.Notations()[0], "e4");
  // The player's undo takes taps once the computer has answered, and waits for its next answer after one.
  Button* undo = Game()->ui->btnUndo1.get();
  EXPECT_TRUE(undo->interactable);
  ASSERT_TRUE(harness->Tap("ButtonUndo"));
  EXPECT_TRUE(Game()->match.Notations().empty());
  EXPECT_FALSE(undo->interactable);
}

// Two players sit across the table: player 2's panel and Black's pieces face the far side, and only there.
TEST_F(ChessSceneTest, TwoPlayersFaceEachOtherAndOtherModesStandUpright) {
  const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  struct Case {
    const char* name;
    std::function<void()> start;
    float blackPieces, whitePieces, player2Panel;
  };
  std::vector<Case> cases = {
      {"two players", [this, kStart] { Home()->OnButton2P(kStart); }, 180, 0, 180},
      {"against the computer as Black", [this] {
         Home()->popupSelectBotLevel->pColor = 1;
         Home()->OnButtonLevel(0, false);
       }, 0, 0, 0},
      {"two players again after playing Black", [this, kStart] { Home()->OnButton2P(kStart); }, 180, 0, 180},
      {"against the computer as White", [this] {
         Home()->popupSelectBotLevel->pColor = 0;
         Home()->OnButtonLevel(0, false);
       }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    c.start();
    harness->Frames(2);
    ASSERT_TRUE(Game()->match.Started()) << c.name;
    Image* black = Game()->PieceAt(Sq("e8"));
    Image* white = Game()->PieceAt(Sq("e1"));
    ASSERT_TRUE(black && white) << c.name;
    EXPECT_EQ(black->transform()->localRotation(), c.blackPieces) << c.name;
    EXPECT_EQ(white->transform()->localRotation(), c.whitePieces) << c.name;
    EXPECT_EQ(harness->Find("Player2")->transform()->Find("Facing")->localRotation(), c.player2Panel) << c.name;
    if (c.player2Panel == 180) {
      TapMove("e2", "e4");
      harness->Frames(1);
      EXPECT_EQ(Game()->PieceAt(Sq("e4"))->transform()->localRotation(), 0) << c.name;
      EXPECT_EQ(Game()->PieceAt(Sq("d8"))->transform()->localRotation(), 180) << c.name << ", after a move";
    }
  }
  Home()->OnButton2P(kStart);
  harness->Frames(2);
  ASSERT_TRUE(harness->Screenshot(Shot("two_players_facing")));
}

// The menu fades out and in over 0.3 s; a popup's backdrop darkens to 0.703125 while its contents reach
// full opacity, and the fading menu takes no touches meant for the board.
TEST_F(ChessSceneTest, TheMenuAndThePopupsFadeOverAThirdOfASecond) {
  GameObject* menu = harness->Find("HomeChess");
  ASSERT_TRUE(menu);
  auto menuAlpha = [menu] { return menu->GetComponent<CanvasGroup>()->alpha; };
  Home()->OnButtonLevel(0, false);
  harness->Seconds(0.15);
  EXPECT_TRUE(menu->activeSelf()) << "still fading out";
  EXPECT_NEAR(menuAlpha(), 0.5f, 0.15f);
  TapMove("e2", "e4");
  EXPECT_EQ(Game()->match.Notations().size(), 1u) << "a tap through the fading menu reaches the board";
  harness->Seconds(0.2);
  EXPECT_FALSE(menu->activeSelf());

  ASSERT_TRUE(WaitForPlayerTurn(12));
  ASSERT_TRUE(harness->Tap("ButtonOptions"));
  GameObject* options = harness->Find("PopupGameOption");
  ASSERT_TRUE(options);
  Image* backdrop = options->transform()->Find("Backdrop")->gameObject()->GetComponent<Image>();
  harness->Seconds(0.15);
  EXPECT_NEAR(backdrop->color.a, 0.703125f / 2, 0.1f);
  harness->Seconds(0.2);
  EXPECT_FLOAT_EQ(backdrop->color.a, 0.703125f);
  EXPECT_FLOAT_EQ(options->GetComponent<CanvasGroup>()->alpha, 1.0f);

  // Closing fades the backdrop and the contents out at the panel's full size; a second close while it
  // fades does not bring it back.
  auto* popup = options->GetComponent<ChessPopup>();
  ASSERT_TRUE(popup);
  Transform* panel = popup->fade.Panel->transform();
  popup->Hide();
  harness->Seconds(0.15);
  EXPECT_NEAR(backdrop->color.a, 0.703125f / 2, 0.1f);
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
  popup->Hide();
  harness->Seconds(0.1);
  EXPECT_LT(backdrop->color.a, 0.703125f / 2) << "the fade-out goes on where it was";
  harness->Seconds(0.1);
  EXPECT_FALSE(options->activeSelf());

  Home()->OnButtonBackWhilePlay();
  harness->Seconds(0.15);
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_NEAR(menuAlpha(), 0.5f, 0.15f);
  harness->Seconds(0.2);
  EXPECT_FLOAT_EQ(menuAlpha(), 1.0f);
}

// A finished game makes the restart button pulse (to 1.15 and back, 0.3 s each way) until the next start.
TEST_F(ChessSceneTest, TheRestartButtonPulsesAfterAGameUntilTheNextStart) {
  Home()->OnButton2P("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  harness->Seconds(0.4);
  Transform* restart = harness->Find("ButtonRestart")->transform();
  TapMove("f2", "f3");
  TapMove("e7", "e5");
  TapMove("g2", "g4");
  harness->Seconds(0.5);
  EXPECT_FLOAT_EQ(restart->localScale.x, 1.0f) << "no pulse while playing";
  TapMove("d8", "h4");
  ASSERT_FALSE(Game()->match.Started()) << "fool's mate";
  struct Step {
    double seconds;
    float scale;
  };
  for (Step step : {Step{0.15, 1.075f}, Step{0.15, 1.15f}, Step{0.15, 1.075f}, Step{0.15, 1.0f}, Step{0.15, 1.075f}}) {
    harness->Seconds(step.seconds);
    EXPECT_NEAR(restart->localScale.x, step.scale, 0.03f);  // the mating tap runs a few frames
    EXPECT_EQ(restart->localScale.x, restart->localScale.y);
  }
  Game()->Restart();
  harness->Seconds(0.2);
  EXPECT_FLOAT_EQ(restart->localScale.x, 1.0f) << "the next start stops it";
}

// The avatars pulse between 0.95 and 1.1 on unscaled time; the side that starts waiting is set back to 1.
TEST_F(ChessSceneTest, TheAvatarsPulseAndTheWaitingSideIsSetBack) {
  Home()->OnButton2P("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  harness->Seconds(0.4);
  Transform* avatar = harness->Find("Player1")->transform()->Find("Facing/Avatar");
  ASSERT_TRUE(avatar);
  float low = 2, high = 0;
  for (int i = 0; i < 60; i++) {
    harness->Seconds(1.0 / 30);
    low = std::min(low, avatar->localScale.x);
    high = std::max(high, avatar->localScale.x);
  }
  EXPECT_NEAR(high, 1.1f, 0.001f);
  EXPECT_NEAR(low, 0.95f, 0.001f);
  TapMove("e2", "e4");
  EXPECT_NEAR(avatar->localScale.x, 1.0f, 0.02f) << "white waits now";
}

// Beating the computer sets off the congratulation; losing to it does not, and the next start ends it.
TEST_F(ChessSceneTest, BeatingTheComputerSetsOffTheCongratulation) {
  struct Case {
    int playerColour;
    bool congratulated;
  };
  for (Case c : {Case{0, true}, Case{1, false}}) {
    Home()->startFen = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    Home()->popupSelectBotLevel->pColor = c.playerColour;
    Home()->OnButtonLevel(c.playerColour == 0 ? 0 : 2, false);  // level 2 searches deep enough to mate
    harness->Seconds(0.4);
    EXPECT_FALSE(Home()->congratFX->isPlaying()) << "a start ends it";
    if (c.playerColour == 0) TapMove("a1", "a8");
    ASSERT_TRUE(harness->RunUntil([this] { return !Game()->match.Started(); }, 12))
        << c.playerColour << " " << Game()->match.Notations().size() << " " << Game()->match.FENHistoryList().back();
    harness->Frames(2);
    EXPECT_EQ(Home()->congratFX->isPlaying(), c.congratulated) << c.playerColour;
    if (c.congratulated) ASSERT_TRUE(harness->Screenshot(Shot("congratulation")));
    harness->Seconds(2.5);
    harness->Tap("ButtonMenu");
    harness->Seconds(0.5);
  }
}

// A start writes its progress to the trace label, the managed engine's lines included; the label stays bounded.
TEST_F(ChessSceneTest, AStartWritesItsTraceLines) {
  Home()->OnButtonLevel(0, false);
  harness->Frames(2);
  const std::string& trace = Game()->ui->DebugText();
  for (const char* line : {"Clear all\n", "GameMode:PVE\n", "init bot low elo\n", "init low elo done\n", "init\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << " in " << trace;
  EXPECT_NE(trace.find("create player1\n"), std::string::npos) << "the engine's own lines: " << trace;
  Game()->ui->AppendDebugText(std::string(10000, 'x'));
  EXPECT_EQ(Game()->ui->DebugText().size(), UIController::kDebugTextLimit);
}

// Without the native engine a native level still plays properly: the managed engine searches instead
// (here it finds the mate in one a first-legal-move stand-in would miss).
TEST_F(ChessSceneTest, WithoutTheNativeEngineTheManagedEngineAnswers) {
  fakes.chessEngine->available = false;
  Sdk::Install(std::shared_ptr<ChessEngineService>(fakes.chessEngine));
  Log::SetCapture(true);
  Log::ClearCaptured();
  Home()->startFen = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
  Home()->popupSelectBotLevel->pColor = 1;
  Home()->OnButtonLevel(5, false);
  harness->Frames(1);
  ASSERT_FALSE(Game()->useLowEloAI) << "a native level";
  ASSERT_TRUE(WaitForPlayerTurn(12));
  std::string log = Log::Captured();
  Log::SetCapture(false);
  EXPECT_NE(log.find("the managed engine answers"), std::string::npos) << log;
  ASSERT_EQ(Game()->match.Notations().size(), 1u);
  EXPECT_EQ(Game()->match.Notations()[0], "Ra8#");
  EXPECT_FALSE(Game()->match.Started()) << "the mate ended the game";
  EXPECT_EQ(Game()->match.ResultStr(), "1-0");
}

TEST_F(ChessSceneTest, NoControlSitsInTheBannerSpace) {
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the menu";
  Home()->OnButtonLevel(0, false);
  harness->Frames(2);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "a match";
  Game()->StartCreatePuzzle();
  harness->Frames(2);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the editor";
  Game()->match.Stop();
  ASSERT_TRUE(harness->Tap("ButtonOptions"));
  harness->Seconds(0.4);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the options";
}

}  // namespace
}  // namespace twelve::chess::test
