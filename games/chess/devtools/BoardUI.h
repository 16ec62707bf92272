// The engine's own 2D board: one world unit a square centred on the object, a square quad and a piece
// sprite on each square, highlights of the last move, the selection and legal targets, dragging and a
// short slide of a played move.
#pragma once

#include <array>

#include "games/chess/devtools/BoardTheme.h"
#include "games/chess/devtools/PieceTheme.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Coord.h"
#include "games/chess/engine/MoveGenerator.h"
#include "platform/core/Component.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::chess::devtools {

class BoardUI : public Component {
 public:
  static constexpr float pieceDepth = -0.1f;
  static constexpr float pieceDragDepth = -0.2f;
  static constexpr float moveAnimationSeconds = 0.15f;

  PieceTheme pieceTheme;
  BoardTheme boardTheme;
  bool showLegalMoves = true;
  bool whiteIsBottom = true;
  // [file][rank]
  std::array<std::array<SpriteRenderer*, 8>, 8> squareRenderers{};
  std::array<std::array<SpriteRenderer*, 8>, 8> squarePieceRenderers{};
  Move lastMadeMove;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows the board's pieces; a slide still running is cut short (it would end on an older position).
  void UpdatePosition(const Board& board);
  void OnMoveMade(const Board& board, Move move, bool animate = false);
  void ResetSquareColours(bool highlight = true);
  void HighlightMove(Move move);
  void SelectSquare(Coord coord);
  void DeselectSquare(Coord coord);
  void HighlightLegalMoves(const Board& board, Coord fromSquare);
  void DragPiece(Coord pieceCoord, Vec2 mousePos);
  void ResetPiecePosition(Coord pieceCoord);
  // The square under a world point (in the board object's space); false off the board.
  bool TryGetSquareUnderMouse(Vec2 mouseWorld, Coord& selectedCoord) const;
  void SetPerspective(bool whitePOV);
  void ResetSquarePositions();
  // The centre of a square in the board object's space, at the given depth.
  Vec3 PositionFromCoord(Coord coord, float depth = 0) const;
  Vec3 PositionFromCoord(int file, int rank, float depth = 0) const;

  bool IsAnimating() const { return animating_; }
  // The square quad's colour, for tests and tools.
  Color SquareColour(Coord coord) const;

 private:
  void SetSquareColour(Coord square, const Color& light, const Color& dark);
  // The piece sprite's renderer of a square; null off the board or before the squares exist.
  SpriteRenderer* PieceRenderer(Coord c) const { return Valid(c) ? squarePieceRenderers[c.fileIndex][c.rankIndex] : nullptr; }
  bool Valid(Coord c) const { return c.fileIndex >= 0 && c.fileIndex < 8 && c.rankIndex >= 0 && c.rankIndex < 8; }

  MoveGenerator moveGenerator_;
  // The move slide: the board it ends on is copied, so the caller's board may change meanwhile.
  bool animating_ = false;
  float animationT_ = 0;
  Move animatedMove_;
  Board animationBoard_;
};

}  // namespace twelve::chess::devtools
