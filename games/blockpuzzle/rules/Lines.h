// Full columns and rows, the bonus a move scores for them, and the lines a piece would complete.
#pragma once

#include <vector>

#include "games/blockpuzzle/rules/Board.h"
#include "games/blockpuzzle/rules/Piece.h"

namespace twelve::blockpuzzle {

enum class LineKind { Column, Row };

struct FullLine {
  LineKind kind = LineKind::Row;
  int index = 0;
  std::vector<CellPos> cells;  // a column top to bottom, a row left to right
};

// Every full column (0 first), then every full row (0 first). A cell where a full row and a full column
// cross is in both lines.
std::vector<FullLine> FindFullLines(const Board& board);

// Points for the lines one move cleared: 10, 30, 60, 100, 150, then 250 for six or more; 0 for none.
int LineBonus(int lines);
// What a move scores: its cell count when it clears no line, else the bonus alone.
int MoveScore(int cellCount, int lines);

// Empties every cell of the lines (a crossing cell is emptied once; its second pass changes nothing).
void EmptyLines(Board& board, const std::vector<FullLine>& lines);

// The lines a piece placed with its anchor on `anchor` would complete, each without the piece's own cells,
// columns first; empty when the piece does not fit there.
std::vector<std::vector<CellPos>> LinesCompletedBy(const Board& board, const std::vector<CellOffset>& offsets,
                                                   CellPos anchor);

}  // namespace twelve::blockpuzzle
