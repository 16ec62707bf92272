/*
 * Measures a piece's box and turns a text picture into offsets from an anchor. Offsets can be
 * negative, so sizes come from the spread between the smallest and the largest.
 */
#include "games/blockpuzzle/rules/Piece.h"

#include <algorithm>
#include <climits>

namespace twelve::blockpuzzle {

namespace {

template <class Get>
int Span(const std::vector<CellOffset>& cells, Get get) {
  if (cells.empty()) return 0;
  int lo = INT_MAX, hi = INT_MIN;
  for (const CellOffset& o : cells) {
    lo = std::min(lo, get(o));
    hi = std::max(hi, get(o));
  }
  // Both ends count: columns -1 to 1 give 1 - (-1) + 1 = 3.
  return hi - lo + 1;
}

}  // namespace

int PieceShape::TotalRows() const { return Span(objectBlocksids, [](const CellOffset& o) { return o.rowID; }); }
int PieceShape::TotalColumns() const { return Span(objectBlocksids, [](const CellOffset& o) { return o.columnId; }); }

CellOffset PieceShape::TopLeft() const {
  CellOffset tl{INT_MAX, INT_MAX};
  for (const CellOffset& o : objectBlocksids) {
    tl.rowID = std::min(tl.rowID, o.rowID);
    tl.columnId = std::min(tl.columnId, o.columnId);
  }
  // Without cells tl still holds INT_MAX, so a zero offset is returned instead.
  return objectBlocksids.empty() ? CellOffset{} : tl;
}

PieceShape PieceShape::FromPicture(const std::string& name, int spriteId, const std::vector<std::string>& rows) {
  PieceShape p{name, spriteId, {}};
  bool haveAnchor = false;
  int ar = 0, ac = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      if (rows[r][c] != 'X') continue;
      // {".X", "XX"} takes its anchor at (0, 1) and yields (0, 0), (1, -1) and (1, 0), so its
      // TopLeft is (0, -1).
      if (!haveAnchor) {
        haveAnchor = true;
        ar = r;
        ac = c;
      }
      p.objectBlocksids.push_back({r - ar, c - ac});
    }
  return p;
}

}  // namespace twelve::blockpuzzle
