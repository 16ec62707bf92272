// The mate-in-N puzzles: the sets as stored (legal positions, White to move, the puzzle not already over),
// a sample proved again by the native engine, a puzzle solved and failed in the scene, and the editor.
#include <algorithm>

#include "games/chess/rules/ExecutedMove.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "platform/sdk/UciCommandText.h"
#include "platform/store/Assets.h"
#include "platform/ui/InputField.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::string text;
  EXPECT_TRUE(Assets::ReadText(path, text)) << path;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

TEST(ChessPuzzleSets, EveryPuzzleIsALegalPositionAndASampleIsProvedAgain) {
  UciChessEngine engine;
  for (int n = 2; n <= 4; n++) {
    auto lines = Lines("chess/puzzles/matein" + std::to_string(n) + ".txt");
    EXPECT_GE(lines.size(), 100u);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end()) << "no puzzle twice";
    for (size_t i = 0; i < lines.size(); i++) {
      const std::string& fen = lines[i];
      auto t = ChessTable::FromFen(fen);
      ASSERT_TRUE(t) << fen;
      EXPECT_TRUE(UciCommandText::IsLegalFen(fen)) << fen;
      EXPECT_FALSE(t->isBlack) << fen;
      EXPECT_TRUE(ChessRules::HasLegalMove(*t, false)) << fen;
      // Every tenth is proved again: a mate in exactly n, none in n - 1. The mate search ends as soon as
      // it finds the mate; its budget is generous so a machine busy with other tests does not cut it short.
      if (i % 10 != 0 || !engine.Available()) continue;
      // A search cut short by a busy machine reports a longer mate than it would find with time; ask again
      // with more before calling the puzzle wrong.
      std::optional<ChessSearchResult> mate;
      for (int budget : {8000, 20000}) {
        mate = engine.Search({fen, {}, 20, budget, n});
        if (mate && mate->mateInMoves == n) break;
      }
      ASSERT_TRUE(mate) << fen;
      EXPECT_EQ(mate->mateInMoves, n) << fen;
      auto shorter = engine.Search({fen, {}, 20, 500, n - 1});
      ASSERT_TRUE(shorter) << fen;
      EXPECT_FALSE(shorter->mateInMoves && *shorter->mateInMoves > 0 && *shorter->mateInMoves < n) << fen;
    }
  }
}

TEST_F(ChessSceneTest, APuzzleSolvedIsMarkedAndAWrongMoveFailsIt) {
  if (!dynamic_cast<UciChessEngine*>(Sdk::ChessEngine().get())) GTEST_SKIP() << "no native engine installed";
  ASSERT_TRUE(harness->Tap("ButtonPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupSelectPuzzle"));
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_puzzles.png"));
  ASSERT_TRUE(harness->Tap("Puzzle0"));
  harness->Frames(2);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::PUZZLE);
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_puzzle.png"));
  // The solver plays the engine's mating line; the computer defends.
  for (int move = 0; move < 2 && Game()->match.Started(); move++) {
    ASSERT_TRUE(WaitForPlayerTurn(10));
    if (!Game()->match.Started()) break;
    auto best = Sdk::ChessEngine()->Search({Game()->match.FENHistoryList().back(), {}, 20, 500, 2 - move});
    ASSERT_TRUE(best && best->bestMove.size() >= 4);
    ASSERT_TRUE(Game()->ValidatePieceMove(Sq(best->bestMove.substr(0, 2)), Sq(best->bestMove.substr(2, 2)), false, 5));
  }
  EXPECT_FALSE(Game()->match.Started());
  harness->Seconds(2.5);
  EXPECT_TRUE(Shown("PopupPuzzleResult"));
  auto* puzzles = Game()->popupSelectPuzzle.get();
  EXPECT_TRUE(puzzles->IsComplete(0, 0));
  EXPECT_EQ(Prefs::GetString("PuzzleComplete2", ""), "0|") << "mate in 2";

  // The next one, with a quiet move twice: the limit of two moves fails it.
  ASSERT_TRUE(harness->Tap("ButtonPuzzleNext"));
  harness->Frames(2);
  ASSERT_EQ(puzzles->currentLevel, 1);
  for (int move = 0; move < 2 && Game()->match.Started(); move++) {
    ASSERT_TRUE(WaitForPlayerTurn(10));
    if (!Game()->match.Started()) break;  // the computer mated first: failed too
    const ChessTable& t = Game()->match.Table();
    bool moved = false;
    for (int s = 0; s < 64 && !moved; s++) {
      if (t.At(s) == kEmpty || ChessTable::IsBlackPiece(t.At(s)) != t.isBlack) continue;
      for (int to : ChessRules::LegalTargets(t, s)) {
        ChessTable after = t;
        ExecutedMove m = ExecuteMove(after, s, to);
        if (m.end == MoveEnd::Checkmate) continue;
        moved = Game()->ValidatePieceMove(s, to, false, 5);
        break;
      }
    }
    ASSERT_TRUE(moved);
  }
  EXPECT_FALSE(Game()->match.Started());
  EXPECT_FALSE(puzzles->IsComplete(0, 1));
}

TEST_F(ChessSceneTest, TheEditorRefusesImpossiblePositionsAndSavesAndPlaysOwnPuzzles) {
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Frames(2);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::CREATE_PUZZLE);
  EXPECT_FALSE(Game()->SavePuzzle()) << "an empty board is not saved";
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupNotice"));
  ASSERT_TRUE(harness->Tap("ButtonNoticeOk"));
  harness->Seconds(0.4);
  auto place = [&](const char* palette, const std::string& square) {
    ASSERT_TRUE(harness->Tap(palette));
    harness->TapAt(Game()->TileScreenPoint(Sq(square)));
    ASSERT_TRUE(harness->Tap(palette));  // the brush off again
  };
  place("PaletteWK", "e1");
  EXPECT_FALSE(Game()->CheckValidPuzzle()) << "one king only";
  place("PaletteBk", "e8");
  place("PaletteWR", "h1");
  place("PaletteWP", "a8");
  EXPECT_FALSE(Game()->CheckValidPuzzle()) << "a pawn on the last rank";
  ASSERT_TRUE(harness->Tap("Eraser"));
  harness->TapAt(Game()->TileScreenPoint(Sq("a8")));
  ASSERT_TRUE(harness->Tap("Eraser"));
  EXPECT_TRUE(Game()->CheckValidPuzzle());
  // A castling switch without the rook at home is dropped from the position.
  ASSERT_TRUE(harness->Tap("ButtonPuzzleOption"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("SwitchWK"));
  ASSERT_TRUE(harness->Tap("SwitchWQ"));
  ASSERT_TRUE(harness->Tap("ButtonPuzzleOptionClose"));
  harness->Seconds(0.4);
  EXPECT_EQ(Game()->GetPuzzleFEN(), "4k3/8/8/8/8/8/8/4K2R w K - 0 1 ");
  // A board piece dragged off the board is removed.
  harness->Drag(Game()->TileScreenPoint(Sq("h1")), {700, 40}, 0.3);
  harness->Frames(2);
  EXPECT_EQ(Game()->EditTable().At(Sq("h1")), kEmpty);
  place("PaletteWQ", "d1");
  ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_editor.png"));
  ASSERT_TRUE(Game()->SavePuzzle());
  EXPECT_EQ(SaveController::Instance->savedPuzzleList.back().levelName, "My_Puzzle_0");
  EXPECT_EQ(Prefs::GetInt("PuzzleCount", 0), 1);
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonNoticeOk"));
  harness->Seconds(0.4);

  ASSERT_TRUE(harness->Tap("ButtonPlayPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonPlay2P"));
  harness->Frames(2);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::PVP);
  EXPECT_EQ(Game()->match.FENHistoryList().front(), "4k3/8/8/8/8/8/8/3QK3 w - - 0 1 ");
}

}  // namespace
}  // namespace twelve::chess::test

namespace twelve::chess::test {
namespace {

// The save popup proposes "My_Puzzle_<count>" and stores the name typed over it; a name with nothing
// readable in it is replaced by the proposal.
TEST_F(ChessSceneTest, AnOwnPuzzleIsSavedUnderItsTypedName) {
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("PaletteWK"));
  harness->TapAt(Game()->TileScreenPoint(Sq("e1")));
  ASSERT_TRUE(harness->Tap("PaletteWK"));
  struct Case {
    std::string typed, stored;
  };
  std::vector<Case> cases = {
      {"Rook ending", "Rook ending"}, {"", "My_Puzzle_1"}, {"   ", "My_Puzzle_2"},
      {"\t", "My_Puzzle_3"}, {"\xff\xfe", "My_Puzzle_4"}, {"  Mate in two ", "Mate in two"},
  };
  for (size_t i = 0; i < cases.size(); i++) {
    ASSERT_TRUE(harness->Tap("ButtonSavePuzzle"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupSavePuzzle")) << i;
    auto* field = harness->Find("SaveName")->GetComponent<InputField>();
    EXPECT_EQ(field->text(), "My_Puzzle_" + std::to_string(i)) << "the proposal";
    if (i == 0) ASSERT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_save_puzzle.png"));
    field->SetTextWithoutNotify(cases[i].typed);
    ASSERT_TRUE(harness->Tap("ButtonSave"));
    harness->Seconds(0.4);
    EXPECT_FALSE(Shown("PopupSavePuzzle"));
    ASSERT_EQ(SaveController::Instance->savedPuzzleList.size(), i + 1);
    EXPECT_EQ(SaveController::Instance->savedPuzzleList.back().levelName, cases[i].stored) << i;
    if (Shown("PopupNotice")) ASSERT_TRUE(harness->Tap("ButtonNoticeOk"));
    harness->Seconds(0.4);
  }
  EXPECT_EQ(ChessRecords::OwnPuzzleName("bad\x01name", 7), "My_Puzzle_7") << "text the field would not let through";
  Reopen();
  ASSERT_EQ(SaveController::Instance->savedPuzzleList.size(), cases.size());
  EXPECT_EQ(SaveController::Instance->savedPuzzleList[0].levelName, "Rook ending") << "the name is stored";
}

}  // namespace
}  // namespace twelve::chess::test
