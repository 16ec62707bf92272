// The chess game's move rules (see ChessRules.h).
#include "games/chess/rules/ChessRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace twelve::chess::ChessRules {

namespace {
// Decides legality in two stages: the movement check covers geometry, blocking pieces and the
// castling conditions, then the move is tried on a copy of the table and the mover's king is
// tested for attack. One geometry helper serves both moving and attacking. The given table is not
// changed, and apart from the one-argument check test the side comes from a piece letter or an
// argument, so the tests also work before the turn flips.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Works only for squares on one rank, file or diagonal; for others the walk would miss its stop.
// From 0 to 27 it looks at 9 and 18, never at the target itself.
bool PathClear(const ChessTable& t, int from, int to) {
  int df = ChessTable::File(to) - ChessTable::File(from), dr = ChessTable::Rank(to) - ChessTable::Rank(from);
  int sf = (df > 0) - (df < 0), sr = (dr > 0) - (dr < 0);
  int f = ChessTable::File(from) + sf, r = ChessTable::Rank(from) + sr;
  while (f != ChessTable::File(to) || r != ChessTable::Rank(to)) {
    if (t.squares[r * 8 + f] != kEmpty) return false;
    f += sf;
    r += sr;
  }
  return true;
}

// Geometry of a piece's step, blocking included, without looking at what stands on the target.
bool Reaches(const ChessTable& t, char piece, int from, int to, bool attackOnly) {
  if (from < 0 || from > 63 || to < 0 || to > 63 || from == to) return false;
  int dx = ChessTable::File(to) - ChessTable::File(from), dy = ChessTable::Rank(to) - ChessTable::Rank(from);
  int ax = std::abs(dx), ay = std::abs(dy);
  switch (Lower(piece)) {
    case 'p': {
      int forward = piece == 'P' ? 1 : -1;
      // A pawn attacks its diagonals even when they are empty, which is what keeps a king from
      // stepping onto or castling through them.
      if (attackOnly) return dy == forward && ax == 1;
      // The en-passant square only counts for the side whose opponent made the double step: a marker
      // that is still set while its own side replies (the end-of-move tests run before it ages) is dead.
      bool enPassant = to == t.enPassantPos && t.At(t.enPassantEat) != kEmpty &&
                       ChessTable::IsBlackPiece(t.At(t.enPassantEat)) != ChessTable::IsBlackPiece(piece);
      // A target that is occupied, or marked for en passant, can be reached by a diagonal step
      // only, so a pawn cannot capture straight ahead.
      if (t.squares[to] != kEmpty || enPassant) return dy == forward && ax == 1;
      if (dx != 0) return false;
      if (dy == forward) return true;
      bool home = piece == 'P' ? ChessTable::Rank(from) == 1 : ChessTable::Rank(from) == 6;
      // The double step also needs the square between to be empty: from 12 to 28 that is 20. The
      // target was already found empty above.
      return home && dy == 2 * forward && t.squares[from + 8 * forward] == kEmpty;
    }
    case 'n': return (ax == 1 && ay == 2) || (ax == 2 && ay == 1);
    case 'b': return ax == ay && PathClear(t, from, to);
    case 'r': return (dx == 0 || dy == 0) && PathClear(t, from, to);
    case 'q': return (ax == ay || dx == 0 || dy == 0) && PathClear(t, from, to);
    case 'k': return ax <= 1 && ay <= 1;
    default: return false;
  }
}
}  // namespace

bool IsCastling(const ChessTable& t, int from, int to) {
  char p = t.At(from);
  if (Lower(p) != 'k' || to < 0 || to > 63) return false;
  int home = p == 'K' ? 4 : 60;
  return from == home && (to == home + 2 || to == home - 2);
}

bool IsEnPassant(const ChessTable& t, int from, int to) {
  char p = t.At(from);
  return Lower(p) == 'p' && to >= 0 && to == t.enPassantPos && t.At(to) == kEmpty &&
         std::abs(ChessTable::File(to) - ChessTable::File(from)) == 1 && t.enPassantEat >= 0 &&
         t.At(t.enPassantEat) != kEmpty && ChessTable::IsBlackPiece(t.At(t.enPassantEat)) != ChessTable::IsBlackPiece(p);
}

bool IsPromotion(const ChessTable& t, int from, int to) {
  char p = t.At(from);
  return (p == 'P' && ChessTable::Rank(to) == 7) || (p == 'p' && ChessTable::Rank(to) == 0);
}

bool CheckThisPiece(const ChessTable& t, int square, bool isBlack) {
  // A king field of -1 ends here as not attacked, so a side without a king on the table is never
  // in check.
  if (square < 0 || square > 63) return false;
  for (int s = 0; s < 64; s++) {
    char p = t.squares[s];
    if (p == kEmpty || ChessTable::IsBlackPiece(p) == isBlack) continue;
    if (Reaches(t, p, s, square, true)) return true;
  }
  return false;
}

bool InCheck(const ChessTable& t) { return InCheck(t, t.isBlack); }

bool InCheck(const ChessTable& t, bool isBlack) {
  return CheckThisPiece(t, isBlack ? t.blackKing : t.whiteKing, isBlack);
}

bool CheckPieceTypeValidMove(const ChessTable& t, int from, int to) {
  char p = t.At(from);
  if (p == kEmpty || to < 0 || to > 63 || from == to) return false;
  bool black = ChessTable::IsBlackPiece(p);
  char target = t.squares[to];
  if (target != kEmpty && ChessTable::IsBlackPiece(target) == black) return false;
  if (IsCastling(t, from, to)) {
    bool kingSide = to > from;
    bool right = black ? (kingSide ? t.bCastleKS : t.bCastleQS) : (kingSide ? t.wCastleKS : t.wCastleQS);
    int corner = (black ? 56 : 0) + (kingSide ? 7 : 0);
    if (!right || t.squares[corner] != (black ? 'r' : 'R')) return false;
    // Covers the squares strictly between king and rook: 1, 2 and 3 for white's queen side, so the
    // knight's square counts too.
    for (int s = std::min(from, corner) + 1; s < std::max(from, corner); s++)
      if (t.squares[s] != kEmpty) return false;
    int passed = from + (kingSide ? 1 : -1);
    // The arrival square is left to the trial move in TryDoMove, which tests the king where it
    // lands.
    return !CheckThisPiece(t, from, black) && !CheckThisPiece(t, passed, black);
  }
  return Reaches(t, p, from, to, false);
}

bool TryDoMove(const ChessTable& t, int from, int to) {
  ChessTable trial = t;
  char p = trial.squares[from];
  bool black = ChessTable::IsBlackPiece(p);
  if (IsEnPassant(t, from, to)) trial.squares[t.enPassantEat] = kEmpty;
  trial.squares[to] = p;
  trial.squares[from] = kEmpty;
  // InCheck finds the king through these fields, not by scanning, so a king move would otherwise
  // be judged from the square it left.
  if (p == 'K') trial.whiteKing = to;
  if (p == 'k') trial.blackKing = to;
  return !InCheck(trial, black);
}

bool IsLegal(const ChessTable& t, int from, int to) {
  // The movement check has to come first: TryDoMove indexes the squares directly and relies on
  // both being on the table.
  return CheckPieceTypeValidMove(t, from, to) && TryDoMove(t, from, to);
}

std::vector<int> LegalTargets(const ChessTable& t, int from) {
  std::vector<int> targets;
  for (int to = 0; to < 64; to++)
    if (IsLegal(t, from, to)) targets.push_back(to);
  return targets;
}

bool HasLegalMove(const ChessTable& t, bool isBlack) {
  for (int from = 0; from < 64; from++) {
    char p = t.squares[from];
    if (p == kEmpty || ChessTable::IsBlackPiece(p) != isBlack) continue;
    for (int to = 0; to < 64; to++)
      if (IsLegal(t, from, to)) return true;
  }
  return false;
}

bool Checkmate(const ChessTable& t, bool isBlack) { return !HasLegalMove(t, isBlack); }

bool CheckInsufficientMaterialDrawRule(const ChessTable& t) {
  int whiteMinors = 0, blackMinors = 0;
  for (char p : t.squares) {
    char l = Lower(p);
    if (l == 'q' || l == 'r' || l == 'p') return false;
    if (l == 'n' || l == 'b') (ChessTable::IsBlackPiece(p) ? blackMinors : whiteMinors)++;
  }
  // One minor piece each, such as bishop against knight, is a draw; two knights against a bare
  // king count 2 and 0 and are not.
  return whiteMinors < 2 && blackMinors < 2;
}

}  // namespace twelve::chess::ChessRules
