// Piece sprites by code, and the glyph theme.
#include "games/chess/devtools/PieceTheme.h"

#include "games/chess/engine/Piece.h"
#include "platform/core/Log.h"
#include "platform/ui/Style.h"

namespace twelve::chess::devtools {

// Finds piece sprites by slot number 0 to 5 or by engine piece code, and builds a theme from chess
// glyphs. A piece code selects the white or black set by colour, then the sprite by type; an empty
// square gives null silently, an unknown type gives null with a warning. In the glyph theme both
// sets share the same sprites, so the sides differ only by the tint from GetPieceColour.
SpritePtr PieceSprites::operator[](int index) const {
  switch (index) {
    case 0: return pawn;
    case 1: return rook;
    case 2: return knight;
    case 3: return bishop;
    case 4: return queen;
    case 5: return king;
    default: return nullptr;
  }
}

SpritePtr PieceTheme::GetPieceSprite(int piece) const {
  if (piece == Piece::None) return nullptr;
  const PieceSprites& set = Piece::IsColour(piece, Piece::White) ? whitePieces : blackPieces;
  switch (Piece::PieceType(piece)) {
    case Piece::King: return set.king;
    case Piece::Pawn: return set.pawn;
    case Piece::Knight: return set.knight;
    case Piece::Bishop: return set.bishop;
    case Piece::Rook: return set.rook;
    case Piece::Queen: return set.queen;
    default:
      Log::Warning("Piece code " + std::to_string(piece) + " has no sprite");
      return nullptr;
  }
}

Color PieceTheme::GetPieceColour(int piece) const {
  return Piece::IsColour(piece, Piece::White) ? whitePieces.colour : blackPieces.colour;
}

PieceTheme PieceTheme::FromGlyphs() {
  // The board view draws pieces at scale 0.3; these many pixels a world unit make a glyph of kPixels
  // about 0.9 of a square.
  constexpr float kPixels = 128;
  // 128 * 0.3 / 0.9 is about 42.7, so a 128-pixel glyph is 3 units wide, and 0.9 once drawn at
  // scale 0.3.
  constexpr float kPixelsPerUnit = kPixels * 0.3f / 0.9f;
  auto glyph = [&](const char* utf8) { return Sprite::Glyph(utf8, kPixels)->WithPixelsPerUnit(kPixelsPerUnit); };
  // Same order as the slots of operator[]: pawn, rook, knight, bishop, queen, king.
  PieceSprites filled{glyph("\u265F"), glyph("\u265C"), glyph("\u265E"), glyph("\u265D"), glyph("\u265B"),
                      glyph("\u265A")};
  PieceTheme theme;
  theme.whitePieces = filled;
  theme.whitePieces.colour = Style::Rgb(0xFAF7F0);
  theme.blackPieces = filled;
  theme.blackPieces.colour = Style::Rgb(0x1C1917);
  return theme;
}

}  // namespace twelve::chess::devtools
