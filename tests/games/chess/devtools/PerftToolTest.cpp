// The perft tool: divide against an expected-results text (a wrong count names the move and the FEN after
// it, a missing move says so), suites from their text, and the log label keeping the latest lines.
#include <algorithm>
#include <chrono>
#include <thread>

#include "games/chess/devtools/LogLabel.h"
#include "games/chess/devtools/Perft.h"
#include "platform/ui/Canvas.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

class PerftToolTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    GameObject* canvas = UI::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    perft_ = GameObject::Create("Perft")->AddComponent<Perft>();
    perft_->logUI = UI::CreateObject("Log", canvas)->AddComponent<Text>();
    UI::RectOf(perft_->logUI.get())->sizeDelta = {680, 860};  // the tool scene's log
    harness_->Frames(1);
  }
  std::string Finish() {
    for (int i = 0; i < 2000 && perft_->IsRunning(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(perft_->IsRunning());
    harness_->Frames(1);
    return perft_->logUI->text;
  }
  Perft* perft_ = nullptr;
};

TEST_F(PerftToolTest, DivideComparisonNamesTheMismatches) {
  perft_->testFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  perft_->depth = 2;
  perft_->divide = true;
  perft_->expectedResults = "a2a3: 20\n\ne2e4: 21\ne7e5: 5\n";
  InputSystem::KeyDown(KeyCode::Space);
  harness_->Frames(1);
  InputSystem::KeyUp(KeyCode::Space);
  std::string log = Finish();
  EXPECT_EQ(log.find("a2a3"), std::string::npos) << "a matching count is not logged";
  EXPECT_NE(log.find("e2e4: Expected 21 but had 20\n"
                     "Fen after this move: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Expected move: e7e5, but was not found.\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Num nodes: 400 at depth: 2 in "), std::string::npos) << log;

  // One count at a time: a second start while one runs is refused.
  perft_->depth = 4;
  perft_->divide = false;
  EXPECT_TRUE(perft_->RunSingleTest());
  EXPECT_FALSE(perft_->RunSingleTest());
  EXPECT_NE(Finish().find("Num nodes: 197281 at depth: 4"), std::string::npos);
}

TEST_F(PerftToolTest, DepthBelowOneIsRefused) {
  // Divide at depth 0 would recurse without end; a plain count would report the moves as perft 0.
  const std::pair<int, bool> cases[] = {{0, true}, {0, false}, {-3, true}};
  for (const auto& [depth, divide] : cases) {
    perft_->logUI->text.clear();
    perft_->depth = depth;
    perft_->divide = divide;
    EXPECT_FALSE(perft_->RunSingleTest()) << depth << " " << divide;
    EXPECT_EQ(Finish(), "The depth must be at least 1\n") << depth << " " << divide;
  }
}

TEST_F(PerftToolTest, SuitesFromTheirText) {
  perft_->fastPerftSuite =
      "Counts\n{\n2,400,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nnot a test\n"
      "1,48,r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n}\n9,1,ignored after the brace";
  perft_->fullPerftSuite = "{\n3,8903,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n}";
  ASSERT_TRUE(perft_->StartFastSuiteRoutine(2));
  std::string log = Finish();
  EXPECT_NE(log.find("Running Test Suite... (repetition 2 of 2)"), std::string::npos) << log;
  EXPECT_NE(log.find("Test 2/2 Passed. Generated 48 moves in "), std::string::npos) << log;
  EXPECT_NE(log.find("Suite passed. Total time: "), std::string::npos) << log;
  EXPECT_NE(log.find("Suite run 2 times. Time (ms): min = "), std::string::npos) << log;

  perft_->logUI->text.clear();
  ASSERT_TRUE(perft_->StartFullSuiteRoutine(1));
  log = Finish();
  EXPECT_NE(log.find("Test 1/1 Failed. Generated 8902 moves"), std::string::npos) << log;
  EXPECT_NE(log.find("Suite failed."), std::string::npos) << log;

  // A suite without tests (a missing file) is refused rather than reported as passed.
  perft_->logUI->text.clear();
  perft_->fastPerftSuite = "no braces here";
  EXPECT_FALSE(perft_->StartFastSuiteRoutine(1));
  EXPECT_EQ(Finish(), "The suite has no tests\n");
}

TEST_F(PerftToolTest, LogLabelKeepsTheLatestLines) {
  perft_->logUILines = 3;
  perft_->fastPerftSuite = "{\n1,20,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n}";
  ASSERT_TRUE(perft_->StartFastSuiteRoutine(3));
  std::string log = Finish();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  EXPECT_NE(log.find("Suite run 3 times."), std::string::npos) << "the last line stays";

  // Wrapped lines count too: the text never grows taller than the label, and the newest line stays.
  Text* label = perft_->logUI.get();
  struct Case {
    Vec2 size;
    const char* last;
  };
  const Case cases[] = {
      {{300, 160}, "Fen after this move: r3k2r/p1ppqpb1/Bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPB1PPP/R3K2R b KQkq - 0 1"},
      {{680, 200}, "Test 12/12 Passed. Generated 89890 moves in 1 ms."},
  };
  for (const Case& c : cases) {
    UI::RectOf(label)->sizeDelta = c.size;
    label->text.clear();
    for (int i = 0; i < 12; i++) AppendLogLine(*label, "Running Test Suite... (repetition " + std::to_string(i) + " of 12)", 40);
    AppendLogLine(*label, c.last, 40);
    EXPECT_LE(label->PreferredSize().y, c.size.y) << label->text;
    EXPECT_NE(label->text.find(c.last), std::string::npos) << label->text;
  }
}

}  // namespace
}  // namespace twelve::chess::devtools::test
