// A move packed in 16 bits: start square in bits 0-5, target in bits 6-11, flag in bits 12-15. 0 is invalid.
#pragma once

#include <cstdint>
#include <string>

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/Piece.h"

namespace twelve::chess {

// Packs start, target and flag into one 16-bit value, so copying or comparing a move is a single
// integer operation. The constructors shift the fields into place and the accessors mask them out
// again. For example 12 to 28 with flag 7 is 12 + 1792 + 28672 = 30476.
struct Move {
  enum Flag : int {
    None = 0,
    EnPassantCapture = 1,
    Castling = 2,
    PromoteToQueen = 3,
    PromoteToKnight = 4,
    PromoteToRook = 5,
    PromoteToBishop = 6,
    PawnTwoForward = 7,
  };

  static constexpr uint16_t startSquareMask = 0b0000000000111111;
  static constexpr uint16_t targetSquareMask = 0b0000111111000000;
  static constexpr uint16_t flagMask = 0b1111000000000000;

  uint16_t moveValue = 0;

  constexpr Move() = default;
  constexpr explicit Move(uint16_t value) : moveValue(value) {}
  constexpr Move(int startSquare, int targetSquare)
      : moveValue(static_cast<uint16_t>(startSquare | targetSquare << 6)) {}
  // Nothing is masked here: squares must be 0 to 63 and the flag 0 to 15, or one field spills into
  // the next.
  constexpr Move(int startSquare, int targetSquare, int flag)
      : moveValue(static_cast<uint16_t>(startSquare | targetSquare << 6 | flag << 12)) {}

  constexpr int StartSquare() const { return moveValue & startSquareMask; }
  constexpr int TargetSquare() const { return (moveValue & targetSquareMask) >> 6; }
  // The flag holds the top four bits, so the shift alone isolates it.
  constexpr int MoveFlag() const { return moveValue >> 12; }
  constexpr bool IsPromotion() const {
    int f = MoveFlag();
    return f == PromoteToQueen || f == PromoteToKnight || f == PromoteToRook || f == PromoteToBishop;
  }
  constexpr int PromotionPieceType() const {
    switch (MoveFlag()) {
      case PromoteToQueen: return Piece::Queen;
      case PromoteToKnight: return Piece::Knight;
      case PromoteToRook: return Piece::Rook;
      case PromoteToBishop: return Piece::Bishop;
      default: return Piece::None;
    }
  }
  constexpr uint16_t Value() const { return moveValue; }
  // Zero would mean square 0 to square 0 without a flag, which no piece can play, so it is free to
  // mark "no move".
  constexpr bool IsInvalid() const { return moveValue == 0; }
  static constexpr Move InvalidMove() { return Move(); }
  static constexpr bool SameMove(Move a, Move b) { return a.moveValue == b.moveValue; }
  constexpr bool operator==(const Move& o) const { return moveValue == o.moveValue; }

  std::string Name() const {
    return BoardRepresentation::SquareNameFromIndex(StartSquare()) + "-" +
           BoardRepresentation::SquareNameFromIndex(TargetSquare());
  }
};

}  // namespace twelve::chess
