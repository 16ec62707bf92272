// The non-visual parts of the engine's developer tools: arrow shape, clock text, book arrows, game stepping.
#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/ArrowMesh.h"
#include "games/chess/engine/BookViewerState.h"
#include "games/chess/engine/ClockState.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/GameViewerState.h"

namespace twelve::chess::test {
namespace {

// Checks the tools by plain calls and compared values. The arrow and book-weight checks are
// arithmetic on fixed input, while the clock and the two viewers carry state from one call to the
// next, so there the order of the steps is part of what is checked. The Zobrist numbers are filled
// in before either viewer is built.
TEST(ArrowMesh, ShaftAndHead) {
  std::unique_ptr<ArrowMesh::Mesh> mesh;
  // Along +x, width 0.1, head 0.1: h = 0.3, p = (0, -1).
  ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {2, 0}, 0.1f, 0.1f, true);
  // The reads below index up to vertex 6, so a null or short mesh has to end the test here; an
  // EXPECT would carry on into them.
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->vertices.size(), 7u);
  // A comparison with NaN is false, so a NaN coordinate fails this check too, which the
  // zero-length arrow at the end relies on.
  auto near = [](std::array<float, 3> v, float x, float y) { return std::abs(v[0] - x) < 1e-5f && std::abs(v[1] - y) < 1e-5f; };
  EXPECT_TRUE(near(mesh->vertices[0], 0, 0.05f));
  EXPECT_TRUE(near(mesh->vertices[1], 0, -0.05f));
  EXPECT_TRUE(near(mesh->vertices[2], 1.7f, 0.05f));
  EXPECT_TRUE(near(mesh->vertices[4], 2, 0));
  // Half the shaft plus the head width, 0.05 + 0.1 = 0.15, to either side of the line, at x = 2 -
  // 0.3 = 1.7.
  EXPECT_TRUE(near(mesh->vertices[5], 1.7f, 0.15f));
  EXPECT_TRUE(near(mesh->vertices[6], 1.7f, -0.15f));
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6}));
  EXPECT_NEAR(mesh->boundsMax[0], 2, 1e-5f);
  EXPECT_NEAR(mesh->boundsMin[1], -0.15f, 1e-5f);

  ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {2, 0}, 0.1f, 0.1f, false);  // a swept-back head reaches further back
  EXPECT_NEAR(mesh->vertices[5][0], 2 - 0.3f * 1.35f, 1e-5f);
  ArrowMesh::CreateArrowMesh(mesh, {1, 1}, {1, 1}, 0.1f, 0.1f, true);  // no length: no direction, no NaN
  for (const auto& v : mesh->vertices) EXPECT_TRUE(near(v, 1, 1));
}

TEST(ClockState, TextAndLowTime) {
  struct Case {
    float seconds;
    const char* text;
    bool low;
  };
  const Case cases[] = {
      {125.4f, "02:05", false},
      {60.0f, "01:00", false},
      {10.96f, "00:10", true},  // low colour from the whole seconds, tenths only at or below 10 s
      {9.96f, "00:09<size=15>.9</size>", true},
      {3.25f, "00:03<size=15>.2</size>", true},
      {0.0f, "00:00<size=15>.0</size>", true},
  };
  // Digits are cut off, not rounded: 9.96 shows .9 and 3.25 shows .2, while 125.4 gives 2 x 60 +
  // 5.
  for (const auto& c : cases) {
    ClockState clock;
    clock.secondsRemaining = c.seconds;
    EXPECT_EQ(clock.Text(20), c.text) << c.seconds;
    EXPECT_EQ(clock.IsLowTime(), c.low) << c.seconds;
  }
  ClockState clock;
  clock.startSeconds = 1;
  clock.Start();
  clock.Update(0.5f);
  EXPECT_EQ(clock.secondsRemaining, 1.0f) << "only runs on its turn";
  EXPECT_EQ(clock.Alpha(), 0.75f);
  clock.isTurnToMove = true;
  clock.Update(0.5f);
  // The update before left 0.5 s, so taking 2 s more must stop at 0 instead of going to -1.5.
  clock.Update(2.0f);
  EXPECT_EQ(clock.secondsRemaining, 0.0f);
  EXPECT_EQ(clock.Alpha(), 1.0f);
}

TEST(BookViewerState, ArrowWeightsAndTakeBack) {
  BookPosition position;
  position.AddMove(796, 45);
  position.AddMove(1804, 15);
  position.AddMove(900, 25);
  // The weight is (count - smallest) / (largest - smallest), in the order the moves were added: 25
  // gives (25 - 15) / (45 - 15).
  auto weights = BookViewerState::ArrowWeights(position);
  ASSERT_EQ(weights.size(), 3u);
  EXPECT_FLOAT_EQ(weights[0].second, 1.0f);
  EXPECT_FLOAT_EQ(weights[1].second, 0.0f);
  EXPECT_NEAR(weights[2].second, 10.0f / 30.0f, 1e-6f);
  BookPosition single;
  single.AddMove(796, 3);
  // With one move the smallest and largest counts are equal and the formula would be 0 / 0; full
  // weight is expected instead.
  EXPECT_FLOAT_EQ(BookViewerState::ArrowWeights(single)[0].second, 1.0f);

  InitNumbers();
  Book book;
  Board start = FromFen(FenUtility::startFen);
  book.Add(start.ZobristKey, Find(start, "e2e4"), 3);
  BookViewerState viewer(book);
  EXPECT_EQ(viewer.BookMoves().size(), 1u);
  viewer.OnMoveChosen(Find(viewer.GetBoard(), "e2e4"));
  // The book knows just the start position, so one move leads out of it.
  EXPECT_TRUE(viewer.BookMoves().empty());
  EXPECT_TRUE(viewer.Undo());
  EXPECT_FALSE(viewer.Undo());
  EXPECT_EQ(viewer.GetBoard().ZobristKey, start.ZobristKey);
}

TEST(GameViewerState, StepsThroughTheGame) {
  InitNumbers();
  GameViewerState viewer("1. e4 e5 2. Nf3 Nc6 3. Bb5");
  EXPECT_EQ(viewer.GameMoves().size(), 5u);
  int steps = 0;
  while (viewer.Next()) steps++;
  EXPECT_EQ(steps, 5);
  // The counter is 3 because Nf3, Nc6 and Bb5 follow the last pawn move.
  EXPECT_EQ(FenUtility::CurrentFen(viewer.GetBoard()), "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
}

}  // namespace
}  // namespace twelve::chess::test
