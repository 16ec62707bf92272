// A piece: its cells as offsets from its anchor cell, the colour (sprite id) it paints, and the name the
// saved tray remembers it by.
#pragma once

#include <string>
#include <vector>

#include "games/blockpuzzle/rules/Board.h"

namespace twelve::blockpuzzle {

struct CellOffset {
  int rowID = 0;
  int columnId = 0;
  bool operator==(const CellOffset&) const = default;
};

struct PieceShape {
  std::string name;
  int spriteId = 0;
  // Every cell of the piece, the anchor's own (0, 0) included: placing fills exactly these.
  std::vector<CellOffset> objectBlocksids;

  int TotalBlocks() const { return static_cast<int>(objectBlocksids.size()); }
  int TotalRows() const;
  int TotalColumns() const;
  // The offsets' smallest row and column (the top-left corner of the piece's box, from the anchor).
  CellOffset TopLeft() const;

  // A piece from a picture: 'X' a cell; the anchor is the first cell in reading order.
  static PieceShape FromPicture(const std::string& name, int spriteId, const std::vector<std::string>& rows);
};

}  // namespace twelve::blockpuzzle
