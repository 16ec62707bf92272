// The only texts a UCI engine is sent that carry positions and moves: built from a FEN and moves that
// pass a strict check, so a line break or an extra word in a saved or pasted position can never become
// an engine command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twelve::UciCommandText {

// A six-field FEN of a legal position: eight ranks of eight squares, one king a side, no pawn on the
// first or last rank, at most 16 pieces and 8 pawns a side (promoted pieces counted against the pawns),
// castling rights only with king and rook at home, an en-passant square on the right rank, the side not
// to move not in check, plain digits for the counters. Blanks around the text are allowed.
bool IsLegalFen(const std::string& fen);
// "e2e4" or "e7e8q": two squares and an optional promotion letter.
bool IsMove(const std::string& move);
// "position fen <fen> [moves a b ...]", or nothing when the FEN or a move fails its check.
std::optional<std::string> Position(const std::string& fen, const std::vector<std::string>& moves);

}  // namespace twelve::UciCommandText
