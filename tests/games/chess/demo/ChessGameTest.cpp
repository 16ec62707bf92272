// The demo board without a search: its set-up, free drags reported to the engine's game, the engine's
// settings from the two fields, and the undo confirmation.
#include "games/chess/demo/ChessTile.h"
#include "games/chess/demo/InitializeChessTile.h"
#include "games/chess/scene/StockfishNET.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Style.h"
#include "tests/games/chess/demo/DemoFixture.h"

namespace twelve::chess::demo::test {
namespace {

using Moves = std::vector<std::string>;

// Drives the demo scene through screen drags and button taps, then compares two separate records:
// game->pieces, which maps a square to the piece object standing there, and the move list of
// StockfishNET::Game(). A drop changes the first and is reported to the second, which may refuse
// it, so the two can part until a restart resets both. Drags count only once a game has been
// started with one of the start buttons, so most tests tap one first. Piece objects glide to their
// tiles, so positions are checked after some time has run, while the map can be read right after a
// drop.
TEST_F(DemoTest, LaysOutTheTilesAndTheStartPosition) {
  ASSERT_EQ(game->tiles.size(), 64u);
  Transform* board = harness->Find("ChessGame")->transform();
  // Tiles are children of the board named by their square index, so index 28 is found as "28".
  auto tileOf = [board](int i) {
    Transform* t = board->Find(std::to_string(i));
    return t ? t->gameObject() : nullptr;
  };
  ASSERT_NE(tileOf(0), nullptr);
  const Color dark = tileOf(0)->GetComponent<SpriteRenderer>()->color;  // a1
  for (int i = 0; i < 64; i++) {
    GameObject* tile = tileOf(i);
    ASSERT_NE(tile, nullptr) << i;
    EXPECT_EQ(tile->GetComponent<ChessTile>()->index, i);
    Vec3 at = tile->transform()->position();
    EXPECT_NEAR(Vec3::Distance(at, game->tiles[i]), 0, 1e-5f) << i;
    // Files run left to right, ranks bottom to top, a quarter unit apart.
    Vec3 a1 = game->tiles[0];
    // Index 28 (e4) is file 4 and rank 3, so it lies 1.0 to the right of a1 and 0.75 above it.
    EXPECT_NEAR(at.x - a1.x, 0.25f * (i % 8), 1e-5f) << i;
    EXPECT_NEAR(at.y - a1.y, 0.25f * (i / 8), 1e-5f) << i;
    // A square has a1's colour when file plus rank is even: b2 gives 1 + 1 = 2 and is dark, e4
    // gives 4 + 3 = 7 and is light.
    EXPECT_EQ(tile->GetComponent<SpriteRenderer>()->color == dark, (i % 8 + i / 8) % 2 == 0) << i;
  }
  Vec2 a1 = ScreenOf(Sq("a1")), h8 = ScreenOf(Sq("h8"));
  EXPECT_LT(a1.x, h8.x);
  EXPECT_LT(a1.y, h8.y) << "White plays up the screen";

  const std::pair<const char*, const char*> start[] = {
      {"a1", "wRook"},   {"b1", "wKnight"}, {"c1", "wBishop"}, {"d1", "wQueen"},  {"e1", "wKing"},
      {"f1", "wBishop"}, {"g1", "wKnight"}, {"h1", "wRook"},   {"a2", "wPawn"},   {"h2", "wPawn"},
      {"a7", "bPawn"},   {"h7", "bPawn"},   {"a8", "bRook"},   {"b8", "bKnight"}, {"c8", "bBishop"},
      {"d8", "bQueen"},  {"e8", "bKing"},   {"f8", "bBishop"}, {"g8", "bKnight"}, {"h8", "bRook"}};
  for (auto [square, piece] : start) EXPECT_EQ(PieceOn(square), std::string(piece) + "(Clone)") << square;
  // The table above names 20 squares; the total covers the pawns it leaves out.
  EXPECT_EQ(game->pieces.size(), 32u);
  EXPECT_EQ(PieceOn("e4"), "");
  EXPECT_EQ(game->initialPiecePosition, game->pieces);
  EXPECT_TRUE(Settled());
}

TEST_F(DemoTest, DragsPiecesFreelyAndReportsEachDrop) {
  DragSquares("e2", "e4");
  EXPECT_EQ(PieceOn("e4"), "") << "nothing moves before the engine is started";

  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{});
  ASSERT_TRUE(harness->Tap("ButtonStartEngine"));
  EXPECT_FALSE(Shown("ButtonStartEngine"));
  EXPECT_TRUE(Shown("ButtonEngineMove") && Shown("ButtonUndo") && Shown("ButtonRestart"));
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{});

  // Held over the target, the piece covers a third of its way each 1/60 s frame (20 x the frame time).
  GameObject* pawn = game->pieces.at(Sq("e2")).get();
  const Vec3 e2 = game->tiles.at(Sq("e2")), e4 = game->tiles.at(Sq("e4"));
  InputSystem::PointerDown(7, ScreenOf(Sq("e2")));
  harness->Frames(1);
  // The id must match the one given to PointerDown, so that press, move and release belong to one
  // drag.
  InputSystem::PointerMove(7, ScreenOf(Sq("e4")));
  harness->Frames(1);
  EXPECT_NEAR(Vec3::Distance(pawn->transform()->position(), Vec3::Lerp(e2, e4, 1.0f / 3)), 0, 1e-3f);
  harness->Frames(1);
  // The second frame covers a third of the remaining two thirds: 1/3 + 2/9 = 5/9.
  EXPECT_NEAR(Vec3::Distance(pawn->transform()->position(), Vec3::Lerp(e2, e4, 5.0f / 9)), 0, 1e-3f);
  InputSystem::PointerUp(7, ScreenOf(Sq("e4")));
  harness->Frames(1);
  // The map has its new key one frame after the release, although the object may still be gliding;
  // Settled is therefore asked only a second later.
  EXPECT_EQ(PieceOn("e4"), "wPawn(Clone)");
  EXPECT_EQ(PieceOn("e2"), "");
  EXPECT_EQ(StockfishNET::Game().Moves(), Moves{"e2e4"});
  harness->Seconds(1);
  EXPECT_TRUE(Settled());

  // Dropped on its own tile or off the board: back where it was, nothing reported.
  DragSquares("d7", "d7");
  harness->Drag(ScreenOf(Sq("g8")), {360, 1260});
  EXPECT_EQ(PieceOn("d7"), "bPawn(Clone)");
  EXPECT_EQ(PieceOn("g8"), "bKnight(Clone)");
  EXPECT_EQ(StockfishNET::Game().Moves(), Moves{"e2e4"});

  // No rule: the queen takes the pawn in front of the black king; the engine's game refuses it.
  GameObject* taken = game->pieces.at(Sq("e7")).get();
  DragSquares("d1", "e7");
  EXPECT_EQ(PieceOn("e7"), "wQueen(Clone)");
  EXPECT_FALSE(taken->activeSelf()) << "the taken piece is hidden";
  EXPECT_EQ(game->pieces.size(), 31u);
  // It is Black's turn and d1 to e7 is no queen move, so the list stays at one move while the
  // board shows the capture.
  EXPECT_EQ(StockfishNET::Game().Moves(), Moves{"e2e4"});
  EXPECT_FALSE(game->isDragging);
  EXPECT_FALSE(game->selectedPiece.has_value());

  // Restart: every piece back on its start tile, the engine's game from the start.
  harness->Tap("ButtonRestart");
  harness->Seconds(1);
  EXPECT_EQ(game->pieces, game->initialPiecePosition);
  EXPECT_TRUE(taken->activeSelf());
  EXPECT_TRUE(Settled());
  EXPECT_TRUE(StockfishNET::Game().Held());
  EXPECT_TRUE(StockfishNET::Game().Moves().empty());
}

TEST_F(DemoTest, ReadsTheEngineSettingsFromTheFields) {
  // A blank in either field gives both defaults, 5 and 1, without a message, even when the other
  // holds a number. Text that is not wholly a finite number, such as "2s" or "1e999", gives the
  // same pair but logs it; surrounding spaces are accepted.
  struct Case {
    const char *skill, *time;
    double wantSkill, wantTime;
    bool logged;
  } cases[] = {
      {"", "", 5, 1, false},         {"12", "250", 12, 250, false}, {" 3.5 ", "40", 3.5, 40, false},
      {"7", "", 5, 1, false},        {"abc", "3", 5, 1, true},      {"8", "2s", 5, 1, true},
      {"nan", "1", 5, 1, true},      {"1e999", "1", 5, 1, true},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or an earlier case's message would count for a later one.
    Log::ClearCaptured();
    game->difficultyLevelInput->SetText(c.skill);
    game->thinkingTimeInput->SetText(c.time);
    auto [skill, time] = game->EngineSettings();
    EXPECT_EQ(skill, c.wantSkill) << c.skill << " / " << c.time;
    EXPECT_EQ(time, c.wantTime) << c.skill << " / " << c.time;
    EXPECT_EQ(Log::Captured().find("must be numbers") != std::string::npos, c.logged) << c.skill << " / " << c.time;
  }
  // The fields are filled before the tap, since starting the engine is what hands their values to
  // the game.
  game->difficultyLevelInput->SetText("12");
  game->thinkingTimeInput->SetText("250");
  harness->Tap("ButtonStartEngine");
  EXPECT_EQ(StockfishNET::Game().Skill(), 12);
  EXPECT_EQ(StockfishNET::Game().TimeMs(), 250);
}

TEST_F(DemoTest, UndoAsksFirstAndLeavesTheBoard) {
  harness->Tap("ButtonStartEngine");
  DragSquares("e2", "e4");
  DragSquares("e7", "e5");
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  ASSERT_EQ(StockfishNET::Game().Moves(), (Moves{"e2e4", "e7e5"}));

  harness->Tap("ButtonUndo");
  EXPECT_TRUE(Shown("UndoMovePanel"));
  DragSquares("d2", "d4");
  EXPECT_EQ(PieceOn("d4"), "") << "the board takes no drag under the confirmation";
  harness->Tap("ButtonUndoNo");
  EXPECT_FALSE(Shown("UndoMovePanel"));
  EXPECT_EQ(StockfishNET::Game().Moves().size(), 2u);

  harness->Tap("ButtonUndo");
  harness->Tap("ButtonUndoYes");
  EXPECT_FALSE(Shown("UndoMovePanel"));
  // One undo takes back a single side's move, here Black's e7e5, and not the pair.
  EXPECT_EQ(StockfishNET::Game().Moves(), Moves{"e2e4"});
  EXPECT_NE(Log::Captured().find("Undone Move Success"), std::string::npos);
  EXPECT_EQ(PieceOn("e5"), "bPawn(Clone)") << "the pieces stay where they are";
}

TEST_F(DemoTest, CustomStartHandsTheEngineItsPosition) {
  harness->Tap("ButtonCustomStart");
  EXPECT_TRUE(game->hasGameStarted);
  EXPECT_TRUE(Shown("ButtonEngineMove"));
  EXPECT_FALSE(Shown("ButtonCustomStart"));
  // rfind with position 0 can match only at the start, so this is a prefix test. It covers the
  // placement and Black to move; the later fields of the FEN stay unchecked.
  EXPECT_EQ(StockfishNET::Game().StartFen().rfind("rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b", 0), 0u);
}

}  // namespace
}  // namespace twelve::chess::demo::test
