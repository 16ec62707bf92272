// Building the board's squares and keeping their colours and piece sprites in step with a position.
#include "games/chess/devtools/BoardUI.h"

#include "games/chess/engine/BoardRepresentation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace twelve::chess::devtools {

namespace {

// Builds an 8 by 8 board of quads that share one sprite, each with a piece sprite as its child,
// and keeps them in step with a position. Awake creates the objects, UpdatePosition sets the
// pieces from a board, and OnMoveMade either does that at once or starts a slide that Update
// advances and finishes. Highlights overwrite the base colours, so they are removed by repainting
// the whole board, after which lastMadeMove brings back the last move's highlight.
SpritePtr SquareSprite() {
  static SpritePtr sprite = Sprite::Polygon({{0, 0}, {32, 0}, {32, 32}, {0, 32}}, {32, 32});
  return sprite;
}

}  // namespace

void BoardUI::Awake() {
  for (int rank = 0; rank < 8; rank++) {
    for (int file = 0; file < 8; file++) {
      GameObject* square = GameObject::Create(BoardRepresentation::SquareNameFromCoordinate(file, rank), gameObject());
      square->transform()->localPosition = PositionFromCoord(file, rank, 0);
      auto* quad = square->AddComponent<SpriteRenderer>();
      quad->sprite = SquareSprite();
      quad->drawMode = SpriteRenderer::DrawMode::Sliced;
      quad->size = {1, 1};
      squareRenderers[file][rank] = quad;

      GameObject* piece = GameObject::Create("Piece", square);
      // As a child of its square the piece follows when the board is turned, and at rest it needs
      // only the depth offset.
      piece->transform()->localPosition = {0, 0, pieceDepth};
      piece->transform()->localScale = {0.3f, 0.3f, 1};
      squarePieceRenderers[file][rank] = piece->AddComponent<SpriteRenderer>();
    }
  }
  ResetSquareColours(true);
}

// A board made outside a scene build wakes before its themes are assigned: paint again once they are.
void BoardUI::Start() { ResetSquareColours(true); }

void BoardUI::Update() {
  if (!animating_) return;
  // animationT_ is the fraction of the slide done, not seconds: a frame of 0.03 s adds 0.03 / 0.15
  // = 0.2.
  animationT_ += Time::deltaTime() / moveAnimationSeconds;
  Coord start = BoardRepresentation::CoordFromIndex(animatedMove_.StartSquare());
  Coord target = BoardRepresentation::CoordFromIndex(animatedMove_.TargetSquare());
  SpriteRenderer* renderer = PieceRenderer(start);
  if (!renderer) {
    animating_ = false;
    return;
  }
  Transform* piece = renderer->transform();
  Vec3 from = PositionFromCoord(start, 0), to = PositionFromCoord(target, 0);
  // The sprite is a child of its square, so the slide is written relative to the start square.
  float t = Mathf::Clamp01(animationT_);
  // For e2 to e4 with White at the bottom, from is (0.5, -2.5) and to is (0.5, -0.5). At t = 0.5
  // the interpolated y is -1.5, and taking away from leaves an offset of +1 from e2.
  piece->localPosition = Vec3::Lerp(from, to, t) - from + Vec3{0, 0, pieceDepth};
  if (animationT_ > 1) {
    animating_ = false;
    // Only one sprite slides. A castling rook, a captured piece or a promoted pawn changes here,
    // when the stored final board is drawn.
    UpdatePosition(animationBoard_);
    ResetSquareColours(true);
    piece->localPosition = {0, 0, pieceDepth};
  }
}

void BoardUI::UpdatePosition(const Board& board) {
  // A position shown now is newer than the one a running slide would end on.
  animating_ = false;
  for (int rank = 0; rank < 8; rank++) {
    for (int file = 0; file < 8; file++) {
      int piece = board.Square[BoardRepresentation::IndexFromCoord(file, rank)];
      SpriteRenderer* renderer = squarePieceRenderers[file][rank];
      if (!renderer) continue;
      renderer->sprite = pieceTheme.GetPieceSprite(piece);
      renderer->color = pieceTheme.GetPieceColour(piece);
      // Also brings back a sprite left displaced by a drag or by a slide that was cut short.
      renderer->transform()->localPosition = {0, 0, pieceDepth};
    }
  }
}

void BoardUI::OnMoveMade(const Board& board, Move move, bool animate) {
  lastMadeMove = move;
  if (animate && !move.IsInvalid()) {
    // The board passed in must already have the move made on it, as it is what the end of the
    // slide shows.
    animationBoard_ = board;
    animatedMove_ = move;
    animationT_ = 0;
    animating_ = true;
    Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    // Only the start square is lit for now. The target gets its highlight, and any legal-move
    // marks disappear, when the slide ends and the whole board is repainted.
    SetSquareColour(start, boardTheme.lightSquares.moveFromHighlight, boardTheme.darkSquares.moveFromHighlight);
  } else {
    UpdatePosition(board);
    ResetSquareColours(true);
  }
}

void BoardUI::SetSquareColour(Coord square, const Color& light, const Color& dark) {
  // Lets colour calls made before the squares exist pass without effect.
  if (!Valid(square) || !squareRenderers[square.fileIndex][square.rankIndex]) return;
  squareRenderers[square.fileIndex][square.rankIndex]->color = square.IsLightSquare() ? light : dark;
}

void BoardUI::ResetSquareColours(bool highlight) {
  for (int rank = 0; rank < 8; rank++)
    for (int file = 0; file < 8; file++)
      SetSquareColour({file, rank}, boardTheme.lightSquares.normal, boardTheme.darkSquares.normal);
  // Comes after the base colours, which would otherwise paint over it.
  if (highlight && !lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

void BoardUI::HighlightMove(Move move) {
  SetSquareColour(BoardRepresentation::CoordFromIndex(move.StartSquare()), boardTheme.lightSquares.moveFromHighlight,
                  boardTheme.darkSquares.moveFromHighlight);
  SetSquareColour(BoardRepresentation::CoordFromIndex(move.TargetSquare()), boardTheme.lightSquares.moveToHighlight,
                  boardTheme.darkSquares.moveToHighlight);
}

void BoardUI::SelectSquare(Coord coord) {
  SetSquareColour(coord, boardTheme.lightSquares.selected, boardTheme.darkSquares.selected);
}

// Ignores its argument: a selection also marks legal targets on other squares, so the whole board
// is repainted.
void BoardUI::DeselectSquare(Coord) { ResetSquareColours(true); }

void BoardUI::HighlightLegalMoves(const Board& board, Coord fromSquare) {
  if (!showLegalMoves) return;
  int from = BoardRepresentation::IndexFromCoord(fromSquare);
  for (const Move& move : moveGenerator_.GenerateMoves(board)) {
    if (move.StartSquare() != from) continue;
    SetSquareColour(BoardRepresentation::CoordFromIndex(move.TargetSquare()), boardTheme.lightSquares.legal,
                    boardTheme.darkSquares.legal);
  }
}

void BoardUI::DragPiece(Coord pieceCoord, Vec2 mousePos) {
  SpriteRenderer* renderer = PieceRenderer(pieceCoord);
  if (!renderer) return;
  Transform* piece = renderer->transform();
  Vec3 local = transform()->InverseTransformPoint(Vec3(mousePos));
  // The pointer is taken into board space and then made relative to the piece's own square, which
  // is its parent. The drag depth of -0.2 keeps it in front of the pieces resting at -0.1.
  piece->localPosition = local - PositionFromCoord(pieceCoord, 0) + Vec3{0, 0, pieceDragDepth};
}

void BoardUI::ResetPiecePosition(Coord pieceCoord) {
  if (SpriteRenderer* renderer = PieceRenderer(pieceCoord)) renderer->transform()->localPosition = {0, 0, pieceDepth};
}

bool BoardUI::TryGetSquareUnderMouse(Vec2 mouseWorld, Coord& selectedCoord) const {
  Vec3 local = transform()->InverseTransformPoint(Vec3(mouseWorld));
  // Truncation toward zero would fold the strip just outside the a-file or first rank onto the board; a
  // point far off (or not a number) must not reach the integer conversion.
  if (!(local.x >= -4 && local.x < 4 && local.y >= -4 && local.y < 4)) return false;
  // Adding 4 shifts the range from [-4, 4) to [0, 8). The point (0.7, -2.4) becomes (4.7, 1.6), so
  // file 4 and rank 1, which is e2; with Black at the bottom the same point gives 3 and 6, which
  // is d7.
  int file = static_cast<int>(local.x + 4);
  int rank = static_cast<int>(local.y + 4);
  if (!whiteIsBottom) {
    file = 7 - file;
    rank = 7 - rank;
  }
  selectedCoord = {file, rank};
  // A coordinate a hair below 4 can round up to 8 in the addition, so the result is checked again.
  // selectedCoord has been written by then and counts only when this returns true.
  return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}

void BoardUI::SetPerspective(bool whitePOV) {
  whiteIsBottom = whitePOV;
  ResetSquarePositions();
}

void BoardUI::ResetSquarePositions() {
  for (int rank = 0; rank < 8; rank++) {
    for (int file = 0; file < 8; file++) {
      if (!squareRenderers[file][rank]) continue;
      // The quads move while the arrays stay as they are, so [file][rank] names the same square
      // from either side, and its colour and piece travel with it.
      squareRenderers[file][rank]->transform()->localPosition = PositionFromCoord(file, rank, 0);
      squarePieceRenderers[file][rank]->transform()->localPosition = {0, 0, pieceDepth};
    }
  }
  if (!lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

Vec3 BoardUI::PositionFromCoord(int file, int rank, float depth) const {
  // Centres lie on half units: a1 is at (-3.5, -3.5) here and at (3.5, 3.5) when the board is
  // turned. TryGetSquareUnderMouse does the reverse, so the two must change together.
  if (whiteIsBottom) return {-3.5f + file, -3.5f + rank, depth};
  return {3.5f - file, 3.5f - rank, depth};
}

Vec3 BoardUI::PositionFromCoord(Coord coord, float depth) const {
  return PositionFromCoord(coord.fileIndex, coord.rankIndex, depth);
}

Color BoardUI::SquareColour(Coord coord) const {
  if (!Valid(coord) || !squareRenderers[coord.fileIndex][coord.rankIndex]) return Color::Clear();
  return squareRenderers[coord.fileIndex][coord.rankIndex]->color;
}

}  // namespace twelve::chess::devtools
