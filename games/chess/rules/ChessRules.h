// The chess game's own move rules on its table: per-piece movement checks (geometry and blocking pieces
// only), the attack test, the legality test that makes the move and looks at the mover's king, the legal
// targets of a piece, the no-legal-move test and the insufficient-material draw.
#pragma once

#include <vector>

#include "games/chess/rules/ChessTable.h"

namespace twelve::chess::ChessRules {

// A king moving two files along its home rank: the castling is decided from the move itself.
bool IsCastling(const ChessTable& t, int from, int to);
// A pawn stepping diagonally onto the en-passant square.
bool IsEnPassant(const ChessTable& t, int from, int to);
bool IsPromotion(const ChessTable& t, int from, int to);

// The movement check of the piece on `from` to `to`: the target may not hold a piece of the mover's
// colour. Castling needs the right, the rook on its corner, empty squares between, and neither the
// king's square nor the one it passes attacked.
bool CheckPieceTypeValidMove(const ChessTable& t, int from, int to);
// Is `square` attacked by the side opposite to `isBlack`? (Pawns attack diagonally forward only.)
bool CheckThisPiece(const ChessTable& t, int square, bool isBlack);
bool InCheck(const ChessTable& t, bool isBlack);
// The side to move is in check.
bool InCheck(const ChessTable& t);
// Would the move leave its side's king safe? An en-passant capture is tried with the taken pawn removed.
bool TryDoMove(const ChessTable& t, int from, int to);
bool IsLegal(const ChessTable& t, int from, int to);
// Every legal target of the piece on `from`, ascending.
std::vector<int> LegalTargets(const ChessTable& t, int from);
bool HasLegalMove(const ChessTable& t, bool isBlack);
// The side has no legal move at all: checkmate when it is in check, stalemate otherwise.
bool Checkmate(const ChessTable& t, bool isBlack);
// No queen, rook or pawn, and each side has fewer than two minor pieces.
bool CheckInsufficientMaterialDrawRule(const ChessTable& t);

}  // namespace twelve::chess::ChessRules
