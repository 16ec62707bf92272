/*
 * Searches by brute force for the placements left on a board, going on after the first hit so that
 * the total is exact.
 */
#include "games/blockpuzzle/rules/FitCheck.h"

#include "games/blockpuzzle/rules/Placement.h"

namespace twelve::blockpuzzle {

FitReport CheckFit(const Board& board, const std::vector<const PieceShape*>& pieces) {
  FitReport report;
  report.fits.assign(pieces.size(), false);
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    // A skipped null keeps its index, so fits stays aligned with the pieces given.
    if (!pieces[static_cast<size_t>(i)]) continue;
    const std::vector<CellOffset>& offsets = pieces[static_cast<size_t>(i)]->objectBlocksids;
    for (int r = 0; r < board.Rows(); ++r)
      for (int c = 0; c < board.Columns(); ++c) {
        if (!board.IsEmpty(r, c) || !CanPlace(board, offsets, {r, c})) continue;
        ++report.pairs;
        report.lastPiece = i;
        report.lastCell = {r, c};
        report.fits[static_cast<size_t>(i)] = true;
      }
  }
  return report;
}

}  // namespace twelve::blockpuzzle
