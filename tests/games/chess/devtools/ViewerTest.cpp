// The book viewer's arrows (colour mix between the rarest and the most common move, depth, pooling) as moves
// are played and taken back, and the game viewer stepping through move text with the space key.
#include "games/chess/devtools/BookViewer.h"
#include "games/chess/devtools/GameViewer.h"
#include "games/chess/devtools/MeshRenderer.h"
#include "games/chess/engine/FenUtility.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

using Sq = BoardRepresentation;

// Two viewers that walk through a game are driven here and checked by what they leave on a
// BoardUI. The book tests write a tiny book as text, keyed by position, then play and take back
// moves and measure the arrows still active. The game viewer test reads a PGN and steps through it
// with key presses. Quiet builds moves straight from square names without asking a move generator,
// so the caller has to pass the flag of a double pawn step, or the move will not equal the one on
// the board.
Move Quiet(const char* from, const char* to, int flag = Move::None) {
  // Squares count from a1 = 0 along the ranks: e2 is 4 + 8 * 1 = 12 and e4 is 4 + 8 * 3 = 28.
  auto index = [](const char* n) { return (n[0] - 'a') + 8 * (n[1] - '1'); };
  return Move(index(from), index(to), flag);
}

class BookViewerTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    Board start;
    start.LoadStartPosition();
    // Played on a copy, so that start keeps the key for the first line of the text.
    Board afterE4 = start;
    afterE4.MakeMove(e4_);
    // From the start e4 40 times, d4 10 and Nf3 20; after e4 a single reply.
    std::string text = std::to_string(start.ZobristKey) + ": " + std::to_string(e4_.Value()) + " (40), " +
                       std::to_string(d4_.Value()) + " (10), " + std::to_string(nf3_.Value()) + " (20)\n" +
                       std::to_string(afterE4.ZobristKey) + ": " + std::to_string(Quiet("c7", "c5", Move::PawnTwoForward).Value()) +
                       " (7)\n";
    // With the board off the origin, arrows that mixed up local and world positions would miss
    // their squares in the tip checks.
    board_ = MakeBoard({0, 1.5f, 0});
    viewer_ = GameObject::Create("Book")->AddComponent<BookViewer>();
    viewer_->bookFile = std::make_shared<const std::string>(text);
    viewer_->boardUI = board_;
    harness_->Frames(1);
  }

  Move e4_ = Quiet("e2", "e4", Move::PawnTwoForward);
  Move d4_ = Quiet("d2", "d4", Move::PawnTwoForward);
  Move nf3_ = Quiet("g1", "f3");
  BoardUI* board_ = nullptr;
  BookViewer* viewer_ = nullptr;
};

TEST_F(BookViewerTest, ArrowsMixFromRarestToMostCommon) {
  auto arrows = viewer_->ActiveArrows();
  ASSERT_EQ(arrows.size(), 3u);
  struct Expect {
    float t;
    const char* target;
  };
  // The mix is (count - fewest) / (most - fewest): with 40, 10 and 20 that is 30/30, 0/30 and
  // 10/30. The rows follow the order of the moves in the book text.
  const Expect expected[] = {{1, "e4"}, {0, "d4"}, {1.0f / 3, "f3"}};
  for (size_t i = 0; i < 3; i++) {
    Color want = Color::Lerp(viewer_->rarestCol, viewer_->mostCommonCol, expected[i].t);
    EXPECT_NEAR(arrows[i]->color.g, want.g, 1e-5f) << i;
    EXPECT_NEAR(arrows[i]->color.r, want.r, 1e-5f) << i;
    // The camera looks from z = -10, so a smaller z is nearer: e4 lies at -2, f3 at about -1.33
    // and d4 at -1.
    EXPECT_NEAR(arrows[i]->transform()->position().z, -1 - expected[i].t, 1e-5f) << "commoner arrows lie in front";
    // Vertex 4 is taken as the tip, in the arrow's own space; reordering the mesh's vertices
    // breaks this check.
    const auto& tip = arrows[i]->mesh->vertices[4];
    Vec3 tipWorld = arrows[i]->transform()->TransformPoint({tip[0], tip[1], 0});
    int sq = (expected[i].target[0] - 'a') + 8 * (expected[i].target[1] - '1');
    EXPECT_NEAR(tipWorld.x, WorldOfSquare(*board_, Sq::CoordFromIndex(sq)).x, 1e-4f) << i;
    EXPECT_NEAR(tipWorld.y, WorldOfSquare(*board_, Sq::CoordFromIndex(sq)).y, 1e-4f) << i;
  }
}

TEST_F(BookViewerTest, PlayingAndTakingBackRedrawsFromThePool) {
  viewer_->OnMoveChosen(e4_);
  harness_->Frames(1);
  auto arrows = viewer_->ActiveArrows();
  ASSERT_EQ(arrows.size(), 1u) << "one reply in the book after e4";
  // Fewest and most are both 7 here, so the plain formula would divide 0 by 0; this case needs its
  // own answer.
  EXPECT_EQ(arrows[0]->color, viewer_->mostCommonCol) << "a lone move counts as the most common";
  EXPECT_EQ(board_->lastMadeMove, e4_);
  // The renderers are indexed by file, then rank, both from 0, so [4][3] is e4.
  EXPECT_EQ(board_->squarePieceRenderers[4][3]->sprite, board_->pieceTheme.whitePieces.pawn);

  viewer_->OnMoveChosen(Quiet("e7", "e6"));  // out of the book
  EXPECT_TRUE(viewer_->ActiveArrows().empty());

  InputSystem::KeyDown(KeyCode::U);
  harness_->Frames(1);
  InputSystem::KeyUp(KeyCode::U);
  EXPECT_EQ(viewer_->ActiveArrows().size(), 1u);
  EXPECT_EQ(board_->lastMadeMove, e4_);
  EXPECT_TRUE(viewer_->TakeBack());
  EXPECT_EQ(viewer_->ActiveArrows().size(), 3u);
  EXPECT_TRUE(board_->lastMadeMove.IsInvalid());
  EXPECT_EQ(board_->SquareColour({4, 1}), board_->boardTheme.lightSquares.normal);
  EXPECT_FALSE(viewer_->TakeBack()) << "nothing left to take back";
  // The draws showed 3, 1, 0, 1 and 3 arrows; without reuse 8 children would have piled up.
  EXPECT_EQ(viewer_->gameObject()->children().size(), 3u) << "arrows come from the pool, not new objects";
}

TEST_F(DevtoolsTest, GameViewerStepsWithTheSpaceKey) {
  BoardUI* board = MakeBoard();
  auto* viewer = GameObject::Create("Game")->AddComponent<GameViewer>();
  viewer->pgn = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. Ke3";  // stops at the illegal king move
  viewer->boardUI = board;
  harness_->Frames(1);
  ASSERT_NE(viewer->Viewer(), nullptr);
  // Four full moves are 8 plies; the illegal fifth move ends the list without losing what came
  // before it.
  EXPECT_EQ(viewer->Viewer()->GameMoves().size(), 8u);
  EXPECT_EQ(board->squarePieceRenderers[4][1]->sprite, board->pieceTheme.whitePieces.pawn);

  // A frame follows the press and another the release, so repeated calls count as separate presses
  // and not as one held key.
  auto space = [&] {
    InputSystem::KeyDown(KeyCode::Space);
    harness_->Frames(1);
    InputSystem::KeyUp(KeyCode::Space);
    harness_->Frames(1);
  };
  space();
  EXPECT_EQ(board->lastMadeMove, Quiet("e2", "e4", Move::PawnTwoForward));
  EXPECT_EQ(board->SquareColour({4, 3}), board->boardTheme.lightSquares.moveToHighlight);
  // With the press above this makes ten for eight moves, so the index has to stay at 8.
  for (int i = 0; i < 9; i++) space();  // past the end: nothing more happens
  EXPECT_EQ(viewer->Viewer()->MoveIndex(), 8);
  EXPECT_FALSE(viewer->Next());
  std::string fen = FenUtility::CurrentFen(viewer->Viewer()->GetBoard());
  EXPECT_EQ(fen.substr(0, fen.find(' ')), "r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R");
  EXPECT_EQ(board->squarePieceRenderers[2][5]->sprite, board->pieceTheme.blackPieces.pawn) << "c6 shows the recapture";
  EXPECT_EQ(board->squarePieceRenderers[1][4]->sprite, nullptr) << "the bishop left b5";
}

}  // namespace
}  // namespace twelve::chess::devtools::test
