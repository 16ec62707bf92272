// After every move: which tray pieces still fit somewhere, how many (piece, cell) placements remain,
// and the last one found (shown on the board when it is the only one).
#pragma once

#include <vector>

#include "games/blockpuzzle/rules/Board.h"
#include "games/blockpuzzle/rules/Piece.h"

namespace twelve::blockpuzzle {

struct FitReport {
  int pairs = 0;             // fitting (piece, cell) pairs over all pieces
  int lastPiece = -1;        // index into the pieces given, of the last pair found
  CellPos lastCell;          // its anchor cell
  std::vector<bool> fits;    // per piece: it fits somewhere
  bool GameOver() const { return pairs == 0; }
  bool SingleFit() const { return pairs == 1; }
};

// Tries every piece (in the order given; a null entry fits nowhere) with its anchor on every empty cell,
// row by row.
FitReport CheckFit(const Board& board, const std::vector<const PieceShape*>& pieces);

}  // namespace twelve::blockpuzzle
