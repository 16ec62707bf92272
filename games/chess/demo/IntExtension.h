// Square index mirrors for the demo board (squares rank x 8 + file, a1 = 0, h8 = 63).
#pragma once

namespace twelve::chess::demo {

struct IntExtension {
  // The square seen from the other side of the board: a1 <-> a8, h8 <-> h1.
  static constexpr int computeFlippedVerticalSquareIndex(int i) { return ((63 - i) / 8) * 8 - ((63 - i) % 8) + 7; }
  // The same rank with the file mirrored: a1 <-> h1.
  static constexpr int computeFlippedHorizontalSquareIndex(int i) { return (i / 8) * 8 - (i % 8) + 7; }
};

}  // namespace twelve::chess::demo
