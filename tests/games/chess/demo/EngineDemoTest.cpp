// The demo board against the real engine: start, ask for a move, see it played on the board and reported.
#include "games/chess/scene/StockfishNET.h"
#include "platform/sdk/UciChessEngine.h"
#include "tests/games/chess/demo/DemoFixture.h"

namespace twelve::chess::demo::test {
namespace {

class EngineDemoTest : public DemoTest {
 protected:
  void SetUp() override {
    auto engine = std::make_shared<UciChessEngine>();
    if (!engine->Available()) GTEST_SKIP() << "no native engine installed";
    Sdk::Install(std::shared_ptr<ChessEngineService>(engine));
    DemoTest::SetUp();
  }
};

TEST_F(EngineDemoTest, PlaysTheEnginesMoveOnTheBoard) {
  harness->Screenshot(TWELVE_BINARY_DIR "/screenshots/chess-demo-start.png");
  harness->Tap("ButtonStartEngine");
  harness->Tap("ButtonEngineMove");
  // The search blocks its frame; a loaded machine may still need the next frames to settle.
  ASSERT_TRUE(harness->RunUntil([] { return StockfishNET::Game().Moves().size() == 1; }, 20));
  const std::string move = StockfishNET::Game().Moves()[0];
  const std::string from = move.substr(0, 2), to = move.substr(2, 2);
  // A start move: a pawn one or two squares up, or a knight out.
  const bool pawn = from[1] == '2' && from[0] == to[0] && (to[1] == '3' || to[1] == '4');
  const bool knight = (from == "b1" && (to == "a3" || to == "c3")) || (from == "g1" && (to == "f3" || to == "h3"));
  EXPECT_TRUE(pawn || knight) << move;
  EXPECT_EQ(PieceOn(from), "");
  EXPECT_EQ(PieceOn(to), pawn ? "wPawn(Clone)" : "wKnight(Clone)");
  ASSERT_TRUE(harness->RunUntil([this] { return Settled(); }, 5));
  harness->Screenshot(TWELVE_BINARY_DIR "/screenshots/chess-demo-engine-move.png");

  // Black answers by hand, then the engine again: its move is White's second.
  DragSquares("e7", "e5");
  harness->Tap("ButtonEngineMove");
  ASSERT_TRUE(harness->RunUntil([] { return StockfishNET::Game().Moves().size() == 3; }, 20));
  EXPECT_NE(PieceOn(StockfishNET::Game().Moves()[2].substr(2, 2)), "");

  harness->Tap("ButtonRestart");
  harness->Seconds(1);
  EXPECT_EQ(game->pieces, game->initialPiecePosition);
  EXPECT_TRUE(Settled());
  EXPECT_TRUE(StockfishNET::Game().Moves().empty());
}

}  // namespace
}  // namespace twelve::chess::demo::test
