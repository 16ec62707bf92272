/*
 * Checks a piece's offsets against the board and paints them; CanPlace demands that the whole
 * piece fits, Place only that the anchor cell is empty.
 */
#include "games/blockpuzzle/rules/Placement.h"

namespace twelve::blockpuzzle {

bool CanPlace(const Board& board, const std::vector<CellOffset>& offsets, CellPos anchor) {
  if (!board.IsEmpty(anchor)) return false;
  for (const CellOffset& o : offsets)
    if (!board.IsEmpty(anchor.row + o.rowID, anchor.column + o.columnId)) return false;
  return true;
}

PlaceReport Place(Board& board, const std::vector<CellOffset>& offsets, CellPos anchor, int spriteId) {
  PlaceReport report;
  if (!board.IsEmpty(anchor)) return report;
  for (const CellOffset& o : offsets) {
    CellPos p{anchor.row + o.rowID, anchor.column + o.columnId};
    if (!board.IsEmpty(p)) continue;
    board.Fill(p, spriteId);
    report.filled.push_back(p);
  }
  // Skipped offsets count too: three offsets with one blocked give cellCount 3 but two entries in
  // filled.
  report.cellCount = static_cast<int>(offsets.size());
  return report;
}

}  // namespace twelve::blockpuzzle
