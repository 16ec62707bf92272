#include "games/hexafall/rules/Stack.h"

namespace twelve::hexafall {

const std::vector<Shape>& BlockShapes() {
  static const std::vector<Shape> kShapes = {
      {{0, 0}},                                  // single cell
      {{0, 0}, {0, 1}},                          // pair across
      {{0, 0}, {1, 0}},                          // pair down
      {{0, 0}, {0, 1}, {0, 2}},                  // three across
      {{0, 0}, {1, 0}, {2, 0}},                  // three down
      {{0, 0}, {1, 0}, {1, 1}},                  // small L
      {{0, 0}, {0, 1}, {1, 0}},                  // small L, turned
      {{0, 0}, {0, 1}, {1, 1}},                  // small L, mirrored
      {{0, 0}, {1, 0}, {1, -1}},                 // small J
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}},          // square
      {{0, 0}, {0, 1}, {0, 2}, {1, 1}},          // T pointing down
      {{0, 0}, {1, -1}, {1, 0}, {1, 1}},         // T pointing up
      {{0, 0}, {0, 1}, {1, -1}, {1, 0}},         // S across
      {{0, 0}, {0, 1}, {1, 1}, {1, 2}},          // Z across
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}},          // four across
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},          // four down
      {{0, 0}, {1, 0}, {2, 0}, {2, 1}},          // L
      {{0, 0}, {1, 0}, {2, 0}, {2, -1}},         // J
      {{0, 0}, {1, 0}, {1, 1}, {2, 0}},          // T pointing right
      {{0, 0}, {1, 0}, {1, 1}, {2, 1}},          // S down
      {{0, 0}, {1, 0}, {1, -1}, {2, -1}},        // Z down
  };
  return kShapes;
}

int RowsForLevel(int level) {
  if (level < 0) level = 0;
  return level / 3 < 20 ? level / 3 + 5 : kMaxRows;
}

bool CheckBlockHexa(const Occupancy& board, int row, int column, const Shape& shape) {
  int rows = static_cast<int>(board.size());
  for (size_t i = 1; i < shape.size(); ++i) {
    int r = row + shape[i].Row, c = column + shape[i].Column;
    if (r < 0 || c < 0 || r >= rows || c >= kColumns || board[r][c] != 0) return false;
  }
  return true;
}

std::vector<PlacedBlock> BuildStack(int rows, common::RandomSource& random, Occupancy* boardOut) {
  const std::vector<Shape>& shapes = BlockShapes();
  Occupancy board(rows, std::vector<int>(kColumns, 0));
  std::vector<PlacedBlock> placed;
  // Draws are independent, so a shape that failed may come again; enough misses in a row (a hundred is
  // far beyond what a 5-wide board needs) and the single cell, which always fits, is taken.
  constexpr int kMaxDraws = 100;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (board[r][c] != 0) continue;
      int t = 0;
      for (int draw = 0; draw < kMaxDraws; ++draw) {
        int candidate = random.Range(0, static_cast<int>(shapes.size()));
        if (candidate >= 0 && candidate < static_cast<int>(shapes.size()) && CheckBlockHexa(board, r, c, shapes[candidate])) {
          t = candidate;
          break;
        }
      }
      for (const BlockHexaDetail& e : shapes[t]) board[r + e.Row][c + e.Column] = t + 1;
      placed.push_back({t, r, c});
    }
  if (boardOut) *boardOut = board;
  return placed;
}

}  // namespace twelve::hexafall
