// The game's own short move text, written before the move is made: the piece letter (none for a pawn), the
// file or the whole square when another piece of the same kind could also reach the target, "x" when the
// target holds a piece (so an en-passant capture has none) and the target square; "0-0" and "0-0-0" for
// castling.
#pragma once

#include <string>

#include "games/chess/rules/ChessTable.h"

namespace twelve::chess {

std::string GetMoveNote(const ChessTable& t, int from, int to);

}  // namespace twelve::chess
