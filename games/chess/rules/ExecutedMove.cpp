// Move execution on the chess table (see ExecutedMove.h).
#include "games/chess/rules/ExecutedMove.h"

#include <cctype>
#include <cstdlib>

#include "games/chess/rules/ChessRules.h"
#include "games/chess/rules/MoveNote.h"

namespace twelve::chess {

// Carries out one ply in two steps that the caller runs in order: ExecuteMove changes the squares,
// rights and marker and tests for the game's end, then ChangeTurn flips the side and ages the
// marker. Legality is not tested here. The half-move clock is only reset, on pawn moves and
// captures, never advanced.
char PromotionLetter(int code, bool black) {
  char c = code == 2 ? 'n' : code == 3 ? 'b' : code == 4 ? 'r' : 'q';
  return black ? c : static_cast<char>(std::toupper(c));
}

namespace {
void ClearCornerRight(ChessTable& t, int square) {
  if (square == 0) t.wCastleQS = false;
  if (square == 7) t.wCastleKS = false;
  if (square == 56) t.bCastleQS = false;
  if (square == 63) t.bCastleKS = false;
}
}  // namespace

ExecutedMove ExecuteMove(ChessTable& t, int from, int to, int promotion) {
  ExecutedMove m;
  m.from = from;
  m.to = to;
  m.piece = t.At(from);
  m.moverIsBlack = ChessTable::IsBlackPiece(m.piece);
  // The text and the three tests below read the mover on `from` and what stands on `to`, so they
  // must run before the squares change.
  m.note = GetMoveNote(t, from, to);
  bool castling = ChessRules::IsCastling(t, from, to);
  bool enPassant = ChessRules::IsEnPassant(t, from, to);
  bool promoting = ChessRules::IsPromotion(t, from, to);
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(m.piece)));

  if (m.piece == 'K') t.wCastleKS = t.wCastleQS = false;
  if (m.piece == 'k') t.bCastleKS = t.bCastleQS = false;
  if (lower == 'r') ClearCornerRight(t, from);

  if (lower == 'p') {
    t.halfMoveClock = 0;
    if (std::abs(to - from) == 16) {
      // From 12 to 28 the marker is 20 and the pawn to take is on 28. The life of 2 outlasts this
      // ply's ChangeTurn, leaves 1 for the reply and is gone after it.
      t.enPassantPos = (from + to) / 2;
      t.enPassantEat = to;
      t.enPassantDur = 2;
    } else if (enPassant) {
      m.kind = MoveKind::EnPassant;
      m.captured = t.squares[t.enPassantEat];
      m.capturedSquare = t.enPassantEat;
      t.squares[t.enPassantEat] = kEmpty;
      t.enPassantPos = t.enPassantEat = -1;
      t.enPassantDur = 0;
    }
  }
  if (t.squares[to] != kEmpty) {
    t.halfMoveClock = 0;
    m.captured = t.squares[to];
    m.capturedSquare = to;
    // A rook taken on its corner ends that castling right just as one that moves away does.
    if (std::tolower(static_cast<unsigned char>(m.captured)) == 'r') ClearCornerRight(t, to);
  }
  t.squares[to] = m.piece;
  t.squares[from] = kEmpty;
  if (m.piece == 'K') t.whiteKing = to;
  if (m.piece == 'k') t.blackKing = to;

  if (castling) {
    m.kind = MoveKind::Castling;
    bool kingSide = to > from;
    m.rookFrom = (m.moverIsBlack ? 56 : 0) + (kingSide ? 7 : 0);
    // A king going from 4 to 6 brings the rook from 7 to 5; going to 2, from 0 to 3.
    m.rookTo = kingSide ? to - 1 : to + 1;
    t.squares[m.rookTo] = t.squares[m.rookFrom];
    t.squares[m.rookFrom] = kEmpty;
  }
  if (promoting) {
    m.kind = MoveKind::Promotion;
    m.promotion = promotion >= 2 && promotion <= 5 ? promotion : 5;
    t.squares[to] = PromotionLetter(m.promotion, m.moverIsBlack);
    m.note += static_cast<char>(std::toupper(static_cast<unsigned char>(t.squares[to])));
  }

  // The end tests run once, on the final position (after the rook of a castling has moved too).
  bool reply = !m.moverIsBlack;
  // The table's turn has not flipped yet, so the replying side is passed in explicitly.
  m.check = ChessRules::InCheck(t, reply);
  bool canReply = ChessRules::HasLegalMove(t, reply);
  if (m.check) {
    m.note += canReply ? "+" : "#";
    if (!canReply) m.end = MoveEnd::Checkmate;
  } else if (!canReply) {
    m.end = MoveEnd::Stalemate;
  } else if (ChessRules::CheckInsufficientMaterialDrawRule(t)) {
    m.end = MoveEnd::InsufficientMaterial;
  }
  if (promoting && (m.end == MoveEnd::Stalemate || m.end == MoveEnd::InsufficientMaterial)) m.note += "=";
  return m;
}

void ChangeTurn(ChessTable& t) {
  // Must read the side before it flips, or the number would advance after white's move.
  if (t.isBlack) t.fullMove++;
  t.isBlack = !t.isBlack;
  if (t.enPassantDur > 0 && --t.enPassantDur == 0) t.enPassantPos = t.enPassantEat = -1;
}

}  // namespace twelve::chess
