/*
 * Finds full columns and rows, prices them and empties them, and previews on a copy which lines a
 * piece would finish. The preview reuses FindFullLines, so both list columns before rows.
 */
#include "games/blockpuzzle/rules/Lines.h"

#include <algorithm>
#include <array>

#include "games/blockpuzzle/rules/Placement.h"

namespace twelve::blockpuzzle {

namespace {

constexpr std::array<int, 6> kBonus = {10, 30, 60, 100, 150, 250};

bool Full(const Board& b, LineKind kind, int index) {
  const int length = kind == LineKind::Column ? b.Rows() : b.Columns();
  for (int k = 0; k < length; ++k)
    if (kind == LineKind::Column ? !b.IsFilled(k, index) : !b.IsFilled(index, k)) return false;
  return length > 0;
}

FullLine MakeLine(const Board& b, LineKind kind, int index) {
  FullLine line{kind, index, {}};
  const int length = kind == LineKind::Column ? b.Rows() : b.Columns();
  for (int k = 0; k < length; ++k)
    line.cells.push_back(kind == LineKind::Column ? CellPos{k, index} : CellPos{index, k});
  return line;
}

}  // namespace

std::vector<FullLine> FindFullLines(const Board& board) {
  std::vector<FullLine> lines;
  for (int c = 0; c < board.Columns(); ++c)
    if (Full(board, LineKind::Column, c)) lines.push_back(MakeLine(board, LineKind::Column, c));
  for (int r = 0; r < board.Rows(); ++r)
    if (Full(board, LineKind::Row, r)) lines.push_back(MakeLine(board, LineKind::Row, r));
  return lines;
}

int LineBonus(int lines) {
  if (lines <= 0) return 0;
  // Seven lines give min(7, 6) - 1 = 5, the last entry, 250; the cap keeps the index inside the
  // table.
  return kBonus[static_cast<size_t>(std::min<int>(lines, kBonus.size()) - 1)];
}

// Four cells that clear two lines score 30, not 34; with no line cleared they score 4.
int MoveScore(int cellCount, int lines) { return lines > 0 ? LineBonus(lines) : cellCount; }

// Pass lines that were all found before anything is emptied: clearing a column first would leave a
// hole in each row crossing it, and a full row would no longer be found.
void EmptyLines(Board& board, const std::vector<FullLine>& lines) {
  for (const FullLine& line : lines)
    for (CellPos p : line.cells) board.Empty(p);
}

std::vector<std::vector<CellPos>> LinesCompletedBy(const Board& board, const std::vector<CellOffset>& offsets,
                                                   CellPos anchor) {
  std::vector<std::vector<CellPos>> out;
  if (!CanPlace(board, offsets, anchor)) return out;
  Board after = board;
  std::vector<CellPos> own;
  for (const CellOffset& o : offsets) {
    CellPos p{anchor.row + o.rowID, anchor.column + o.columnId};
    // Any id from 0 up would do, since the search looks only at filled or empty.
    after.Fill(p, 0);
    own.push_back(p);
  }
  for (const FullLine& line : FindFullLines(after)) {
    std::vector<CellPos> others;
    for (CellPos p : line.cells)
      if (std::find(own.begin(), own.end(), p) == own.end()) others.push_back(p);
    // A line made wholly of the piece's own cells adds an empty entry, so the number of entries
    // still equals the number of lines.
    out.push_back(std::move(others));
  }
  return out;
}

}  // namespace twelve::blockpuzzle
