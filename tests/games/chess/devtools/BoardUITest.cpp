// The board view: squares under the pointer from both sides, piece sprites by code, square colours, the
// move slide, and the human player's press-and-drop on it.
#include <cmath>

#include "games/chess/devtools/AnalysisBoard.h"
#include "games/chess/devtools/BoardHumanPlayer.h"
#include "games/chess/engine/FenUtility.h"
#include "platform/core/Log.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

using Sq = BoardRepresentation;

// Exercises the board view alone and then with players acting on it. The early tests call BoardUI
// directly and read back squares, sprites, colours and positions, running harness frames where
// painting or sliding needs time. The later ones send pointer and key input, which
// BoardHumanPlayer turns into legal moves, either inside an AnalysisBoard that plays them or with
// a callback that just records them. Coordinates are {file, rank} from zero, and the renderer
// arrays are indexed the same way, so [4][1] is e2 from either side.
TEST_F(DevtoolsTest, SquareUnderMouseFromBothSides) {
  BoardUI* board = MakeBoard({0, 1.5f, 0});
  struct Case {
    Vec2 world;
    bool whiteBottom;
    bool onBoard;
    Coord expected;
  };
  // With unit squares around (0, 1.5) the board covers x from -4 to 4 and y from -2.5 to 5.5. The
  // point (3.9, 1.6) is 7.9 and 4.1 from the lower left corner, so {7, 4}; from Black's side both
  // are taken from 7, giving {0, 3}. The left strip at -4.3 gives -0.3, which truncation towards
  // zero would wrongly turn into file 0. The right edge, x = 4.0, is already outside.
  const Case cases[] = {
      {{-3.5f, -2.0f}, true, true, {0, 0}},    // a1 centre
      {{-3.5f, -2.0f}, false, true, {7, 7}},   // the same spot is h8 from Black's side
      {{3.9f, 1.6f}, true, true, {7, 4}},
      {{3.9f, 1.6f}, false, true, {0, 3}},
      {{-3.99f, 5.49f}, true, true, {0, 7}},   // just inside the corner
      {{-4.3f, 0}, true, false, {}},           // the strip left of the a-file is off the board
      {{0, -2.7f}, false, false, {}},          // below the board from Black's side
      {{4.0f, 0}, true, false, {}},
      {{3e9f, 0}, false, false, {}},           // far off: refused before any integer conversion
      {{0, std::nanf("")}, true, false, {}},
  };
  for (const Case& c : cases) {
    board->SetPerspective(c.whiteBottom);
    // Starts at a value no square has, so a result that was never written cannot pass for a1,
    // which is {0, 0}.
    Coord got{-1, -1};
    bool on = board->TryGetSquareUnderMouse(c.world, got);
    EXPECT_EQ(on, c.onBoard) << c.world.x << "," << c.world.y << " white bottom " << c.whiteBottom;
    // The coordinates mean something only when the point is on the board, so they are not compared
    // after a refusal.
    if (on && c.onBoard) {
      EXPECT_EQ(got.fileIndex, c.expected.fileIndex) << c.world.x << "," << c.world.y;
      EXPECT_EQ(got.rankIndex, c.expected.rankIndex) << c.world.x << "," << c.world.y;
    }
  }
  // Flipping moves the squares themselves: a1 sits top right.
  board->SetPerspective(false);
  EXPECT_EQ(board->squareRenderers[0][0]->transform()->position(), (Vec3{3.5f, 5.0f, 0}));
}

TEST(PieceTheme, SpriteByCode) {
  // Twelve distinct sprites, so any mix-up of type or side shows.
  auto sprites = [] {
    PieceSprites set;
    for (SpritePtr* slot : {&set.pawn, &set.rook, &set.knight, &set.bishop, &set.queen, &set.king}) *slot = Sprite::Circle();
    return set;
  };
  PieceTheme theme{sprites(), sprites()};
  const PieceSprites& w = theme.whitePieces;
  const PieceSprites& b = theme.blackPieces;
  const std::pair<int, SpritePtr> cases[] = {
      {Piece::White | Piece::King, w.king},     {Piece::White | Piece::Pawn, w.pawn},
      {Piece::White | Piece::Knight, w.knight}, {Piece::White | Piece::Bishop, w.bishop},
      {Piece::White | Piece::Rook, w.rook},     {Piece::White | Piece::Queen, w.queen},
      {Piece::Black | Piece::King, b.king},     {Piece::Black | Piece::Pawn, b.pawn},
      {Piece::Black | Piece::Knight, b.knight}, {Piece::Black | Piece::Bishop, b.bishop},
      {Piece::Black | Piece::Rook, b.rook},     {Piece::Black | Piece::Queen, b.queen},
      {Piece::None, nullptr},
  };
  for (const auto& [piece, expected] : cases) EXPECT_EQ(theme.GetPieceSprite(piece), expected) << piece;
  // The index operator counts the six sprites from pawn at 0 to king at 5 and is not the piece
  // code; past the end it gives null.
  EXPECT_EQ(w[0], w.pawn);
  EXPECT_EQ(w[5], w.king);
  EXPECT_EQ(w[6], nullptr);

  Log::SetCapture(true);
  Log::ClearCaptured();
  EXPECT_EQ(theme.GetPieceSprite(Piece::White | 4), nullptr);  // type 4 is no piece
  // White is the bit 8, so 8 | 4 = 12 is the code expected in the message.
  EXPECT_NE(Log::Captured().find("12"), std::string::npos);
  Log::SetCapture(false);
}

TEST_F(DevtoolsTest, SquareColoursFollowTheMoveSelectionAndLegalTargets) {
  BoardUI* board = MakeBoard();
  Board position;
  position.LoadStartPosition();
  const BoardTheme& theme = board->boardTheme;
  auto colour = [&](const char* name) {
    // "e2" becomes 4 + 8 * 1 = 12, counting files first and then ranks.
    int sq = name[0] - 'a' + 8 * (name[1] - '1');
    return board->SquareColour(Sq::CoordFromIndex(sq));
  };
  // Made outside a scene build, the board got its theme after waking: its first frame paints it.
  harness_->Frames(1);
  EXPECT_EQ(colour("a1"), theme.darkSquares.normal);
  EXPECT_EQ(colour("h1"), theme.lightSquares.normal);
  EXPECT_EQ(colour("d5"), theme.lightSquares.normal);
  // The move is only noted on the view, not made in position, so the knight test below still runs
  // from the start position.
  board->lastMadeMove = Move(Sq::IndexFromCoord(4, 1), Sq::IndexFromCoord(4, 3), Move::PawnTwoForward);
  board->ResetSquareColours(true);
  EXPECT_EQ(colour("e2"), theme.lightSquares.moveFromHighlight);  // e2 is light
  EXPECT_EQ(colour("e4"), theme.lightSquares.moveToHighlight);
  EXPECT_EQ(colour("d4"), theme.darkSquares.normal);
  // Passing false repaints without the last move but does not forget it: lastMadeMove stays set,
  // and the deselection further down shows it again.
  board->ResetSquareColours(false);
  EXPECT_EQ(colour("e2"), theme.lightSquares.normal);

  // The knight's third target, e2, holds its own pawn in this position, which leaves f3 and h3.
  board->HighlightLegalMoves(position, {6, 0});  // the g1 knight
  EXPECT_EQ(colour("f3"), theme.lightSquares.legal);
  EXPECT_EQ(colour("h3"), theme.lightSquares.legal);
  EXPECT_EQ(colour("g3"), theme.darkSquares.normal);
  board->SelectSquare({6, 0});
  EXPECT_EQ(colour("g1"), theme.darkSquares.selected);
  board->DeselectSquare({6, 0});
  EXPECT_EQ(colour("f3"), theme.lightSquares.normal);
  EXPECT_EQ(colour("e4"), theme.lightSquares.moveToHighlight) << "deselecting keeps the last move shown";

  // With the flag off the same call must leave f3 unmarked.
  board->showLegalMoves = false;
  board->HighlightLegalMoves(position, {6, 0});
  EXPECT_EQ(colour("f3"), theme.lightSquares.normal);
}

TEST_F(DevtoolsTest, PlayedMoveSlidesThenShowsThePosition) {
  BoardUI* board = MakeBoard();
  Board position;
  position.LoadStartPosition();
  board->UpdatePosition(position);
  EXPECT_EQ(board->squarePieceRenderers[4][1]->sprite, board->pieceTheme.whitePieces.pawn);
  EXPECT_EQ(board->squarePieceRenderers[4][7]->sprite, board->pieceTheme.blackPieces.king);
  EXPECT_EQ(board->squarePieceRenderers[4][3]->sprite, nullptr);

  Move e4(Sq::IndexFromCoord(4, 1), Sq::IndexFromCoord(4, 3), Move::PawnTwoForward);
  // The move is made first, because OnMoveMade is handed the position that results from it and
  // takes the final picture from there.
  position.MakeMove(e4);
  board->OnMoveMade(position, e4, true);
  harness_->Seconds(0.075);
  Vec3 halfway = board->squarePieceRenderers[4][1]->transform()->position();
  // Half of the way is (-2.5 - 0.5) / 2 = -1.5; the slack of a quarter square allows for the slide
  // advancing in whole frames.
  EXPECT_NEAR(halfway.y, -1.5f, 0.25f) << "half way from e2 (-2.5) to e4 (-0.5)";
  EXPECT_EQ(board->squarePieceRenderers[4][3]->sprite, nullptr) << "the target fills in at the end";
  harness_->Seconds(0.15);
  EXPECT_FALSE(board->IsAnimating());
  EXPECT_EQ(board->squarePieceRenderers[4][3]->sprite, board->pieceTheme.whitePieces.pawn);
  EXPECT_EQ(board->squarePieceRenderers[4][1]->sprite, nullptr);
  // The renderer that slid belongs to e2, so it must return there empty. Left on e4, it would draw
  // the next piece of e2 on the wrong square.
  EXPECT_EQ(board->squarePieceRenderers[4][1]->transform()->position(), (Vec3{0.5f, -2.5f, BoardUI::pieceDepth}));

  // A position shown during a slide (a take-back) stays: the slide must not end on the older board.
  Move e5(Sq::IndexFromCoord(4, 6), Sq::IndexFromCoord(4, 4), Move::PawnTwoForward);
  // Copied before e7e5 is made, since MakeMove changes position in place.
  Board afterE4 = position;
  position.MakeMove(e5);
  board->OnMoveMade(position, e5, true);
  harness_->Seconds(0.05);
  board->UpdatePosition(afterE4);
  // Together with the 0.05 s before, this runs past the time the slide would have ended, so a late
  // finish would show.
  harness_->Seconds(0.2);
  EXPECT_FALSE(board->IsAnimating());
  EXPECT_EQ(board->squarePieceRenderers[4][6]->sprite, board->pieceTheme.blackPieces.pawn) << "e7 keeps its pawn";
  EXPECT_EQ(board->squarePieceRenderers[4][4]->sprite, nullptr) << "e5 stays empty";
  EXPECT_EQ(board->squarePieceRenderers[4][6]->transform()->position(), (Vec3{0.5f, 2.5f, BoardUI::pieceDepth}));
}

TEST_F(DevtoolsTest, HumanPlayerPicksAndDropsOnlyLegalMoves) {
  BoardUI* board = MakeBoard({0, 1.5f, 0});
  auto* analysis = board->gameObject()->AddComponent<AnalysisBoard>();
  analysis->boardUI = board;
  harness_->Frames(1);

  // e7 to e5 would be a legal step for Black; it is refused because White is to move.
  Click(*board, {4, 6});  // a black pawn: not the side to move
  Click(*board, {4, 4});
  EXPECT_TRUE(analysis->GameMoves().empty());

  Click(*board, {4, 1});  // e2, then an illegal e5
  Click(*board, {4, 4});
  EXPECT_TRUE(analysis->GameMoves().empty());

  // The refused try must leave no state that stops the same pawn from being picked again.
  Click(*board, {4, 1});  // e2-e4, by press and press
  Click(*board, {4, 3});
  ASSERT_EQ(analysis->GameMoves().size(), 1u);
  // The flag shows that the chosen move was matched with a generated one and not built from its
  // two squares alone.
  EXPECT_EQ(analysis->GameMoves()[0].MoveFlag(), Move::PawnTwoForward);

  // Black drags e7 to e5 in one press.
  Vec2 from = ScreenOf(WorldOfSquare(*board, {4, 6})), to = ScreenOf(WorldOfSquare(*board, {4, 4}));
  InputSystem::PointerMove(InputSystem::kMousePointerId, from);
  InputSystem::PointerDown(InputSystem::kMousePointerId, from);
  // Press, move and release each get their own frame, so the piece is picked up, carried and
  // dropped in separate updates.
  harness_->Frames(1);
  InputSystem::PointerMove(InputSystem::kMousePointerId, to);
  harness_->Frames(1);
  EXPECT_NEAR(board->squarePieceRenderers[4][6]->transform()->position().y, WorldOfSquare(*board, {4, 4}).y, 1e-4f)
      << "the dragged piece follows the pointer";
  InputSystem::PointerUp(InputSystem::kMousePointerId, to);
  harness_->Frames(1);
  ASSERT_EQ(analysis->GameMoves().size(), 2u);
  EXPECT_EQ(analysis->CopyPGN(), "1. e4 e5 ");
}

// The player stepped by a small component, as the tools step theirs.
class PlayerStepper : public Component {
 public:
  // Not owned. Null means there is nothing to step, and a test must reset it before its player
  // goes out of scope.
  BoardHumanPlayer* player = nullptr;
  void Update() override {
    if (player) player->Update();
  }
};

TEST_F(DevtoolsTest, HumanPromotesToAQueenOrWithAltToAKnightAndCancelsWithTheSecondaryButton) {
  BoardUI* view = MakeBoard();
  Board board;
  // White's pawn on e7 can step to the empty e8, so a promotion is one move away.
  ASSERT_TRUE(board.LoadPosition("7k/4P3/8/8/8/8/8/K7 w - - 0 1"));
  view->UpdatePosition(board);
  BoardHumanPlayer player(board, view, Camera::main());
  std::vector<Move> chosen;
  // The callback records the move without making it, so the pawn stays on e7 and can be promoted a
  // second time below.
  player.onMoveChosen = [&](Move m) { chosen.push_back(m); };
  view->gameObject()->AddComponent<PlayerStepper>()->player = &player;
  harness_->Frames(1);

  Click(*view, {4, 6});
  // A press and release on the piece's own square keeps it selected, waiting for a second click.
  EXPECT_EQ(player.State(), BoardHumanPlayer::InputState::PieceSelected);
  InputSystem::SecondaryButton(true, ScreenOf(WorldOfSquare(*view, {0, 0})));
  harness_->Frames(1);
  InputSystem::SecondaryButton(false, ScreenOf(WorldOfSquare(*view, {0, 0})));
  EXPECT_EQ(player.State(), BoardHumanPlayer::InputState::None) << "the secondary button cancels";
  EXPECT_EQ(view->SquareColour({4, 6}), view->boardTheme.darkSquares.normal);  // e7 is dark

  Click(*view, {4, 6});
  Click(*view, {4, 7});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].MoveFlag(), Move::PromoteToQueen);

  // Alt is held over both clicks, so it is down when the pawn reaches e8 and the kind of promotion
  // is settled.
  InputSystem::KeyDown(KeyCode::LeftAlt);
  Click(*view, {4, 6});
  Click(*view, {4, 7});
  InputSystem::KeyUp(KeyCode::LeftAlt);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[1].MoveFlag(), Move::PromoteToKnight);
  // The component lives on with the view's object, while player is a local that ends with this
  // test; without the reset a later frame would step a destroyed player.
  view->gameObject()->GetComponent<PlayerStepper>()->player = nullptr;
}

}  // namespace
}  // namespace twelve::chess::devtools::test
