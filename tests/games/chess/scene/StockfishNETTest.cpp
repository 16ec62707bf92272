// The native engine bridge against the real engine: a mate in one, a stalemate, the calls that name only
// a side or a square, and an engine killed between two searches.
#include "games/chess/scene/StockfishNET.h"

#include <signal.h>

#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

class StockfishNETTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_shared<UciChessEngine>();
    if (!engine->Available()) GTEST_SKIP() << "no native engine installed";
    Sdk::Install(std::shared_ptr<ChessEngineService>(engine));
  }
  void TearDown() override {
    StockfishNET::cpp_release_resource();
    Sdk::InstallLocal();
  }
  static int Sq(const std::string& name) { return ChessTable::SquareFromName(name); }
  std::shared_ptr<UciChessEngine> engine;
};

TEST_F(StockfishNETTest, MateStalemateAndAKilledEngine) {
  StockfishNET::cpp_init_custom_stockfish(20, 1000, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1 ");
  int r = StockfishNET::cpp_search_move();
  EXPECT_EQ(StockfishNET::from_sq(r), Sq("a1"));
  EXPECT_EQ(StockfishNET::to_sq(r), Sq("a8"));

  StockfishNET::cpp_init_custom_stockfish(20, 20, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  EXPECT_EQ(StockfishNET::cpp_search_move(), 0) << "bestmove (none)";

  // Castling, then en passant, reported by side and start square: the engine sees the full moves.
  StockfishNET::cpp_init_custom_stockfish(20, 50, "4k3/8/8/8/3p4/8/4P3/4K2R w K - 0 1");
  StockfishNET::cpp_castle_move(0);
  StockfishNET::cpp_call_move(Sq("e8"), Sq("d8"));
  StockfishNET::cpp_call_move(Sq("e2"), Sq("e4"));
  StockfishNET::cpp_enpassant_move(Sq("d4"));
  EXPECT_EQ(StockfishNET::Game().Moves(), (std::vector<std::string>{"e1g1", "e8d8", "e2e4", "d4e3"}));
  ASSERT_GT(engine->ProcessId(), 0);
  kill(engine->ProcessId(), SIGKILL);
  r = StockfishNET::cpp_search_move();
  EXPECT_NE(r, 0) << "the engine was restarted and the game replayed to it";
  EXPECT_TRUE(ChessRules::IsLegal(StockfishNET::Game().Table(), StockfishNET::from_sq(r), StockfishNET::to_sq(r)));

  StockfishNET::cpp_release_resource();
  EXPECT_EQ(StockfishNET::cpp_search_move(), 0) << "nothing is held after a release";
}

}  // namespace
}  // namespace twelve::chess::test
