// The sprites of the engine board view's pieces, one set a side, and the piece-code lookup.
#pragma once

#include "platform/gfx/Sprite.h"

namespace twelve::chess::devtools {

struct PieceSprites {
  SpritePtr pawn, rook, knight, bishop, queen, king;
  // Glyph sprites are white; the side's colour tints them.
  Color colour = Color::White();

  // 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king; null outside.
  SpritePtr operator[](int index) const;
};

struct PieceTheme {
  PieceSprites whitePieces;
  PieceSprites blackPieces;

  // The sprite of an engine piece code (colour bit White 8 or Black 16, type in the low bits); none for an
  // empty square, and none (with a log line) for a code that is not a piece.
  SpritePtr GetPieceSprite(int piece) const;
  // The sides' tint of a piece code.
  Color GetPieceColour(int piece) const;

  // The font's chess figures (filled forms for both sides), sized so that at the board view's piece scale
  // a piece covers most of its square.
  static PieceTheme FromGlyphs();
};

}  // namespace twelve::chess::devtools
