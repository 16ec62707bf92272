// Whether a piece fits with its anchor on a cell, and placing it there.
#pragma once

#include <vector>

#include "games/blockpuzzle/rules/Board.h"
#include "games/blockpuzzle/rules/Piece.h"

namespace twelve::blockpuzzle {

// The anchor cell and the cell under every offset must exist and be empty.
bool CanPlace(const Board& board, const std::vector<CellOffset>& offsets, CellPos anchor);

struct PlaceReport {
  // The piece's cell count (its number of offsets), the score of a move that clears no line; 0 when the
  // anchor cell is missing or filled and nothing was placed.
  int cellCount = 0;
  std::vector<CellPos> filled;  // in offset order
};

// Fills, in offset order, every cell under an offset that exists and is empty. Nothing when the anchor
// cell is missing or filled.
PlaceReport Place(Board& board, const std::vector<CellOffset>& offsets, CellPos anchor, int spriteId);

}  // namespace twelve::blockpuzzle
