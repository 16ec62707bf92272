// A hexa-fall level's stack: five columns of cells, the rows growing with the level, filled row by row
// with randomly drawn multi-cell blocks that fit.
#pragma once

#include <functional>
#include <vector>

#include "games/common/rules/RandomSource.h"

namespace twelve::hexafall {

// One cell of a block as an offset from its origin, rows counted downwards.
struct BlockHexaDetail {
  int Row = 0, Column = 0;
};
using Shape = std::vector<BlockHexaDetail>;  // element 0 is the origin (0, 0)

// The 21 block shapes; shape 0 is the single cell, so every free cell can be covered.
const std::vector<Shape>& BlockShapes();

inline constexpr int kColumns = 5;
inline constexpr int kMaxRows = 25;
// Level / 3 + 5 rows, 25 from level 60 on.
int RowsForLevel(int level);

// Rows x columns; 0 free, else the covering shape's index + 1.
using Occupancy = std::vector<std::vector<int>>;

// Whether a shape fits with its origin at (row, column): every cell but the origin (the caller only
// tries free cells) is on the board and free.
bool CheckBlockHexa(const Occupancy& board, int row, int column, const Shape& shape);

struct PlacedBlock {
  int shape = 0;
  int row = 0, column = 0;
};

// Covers a board of `rows` x 5 cells, row by row from the top, each free cell taking the first drawn
// shape (uniform over the shapes) that fits there. The draws are bounded: after enough misses the single
// cell is taken.
std::vector<PlacedBlock> BuildStack(int rows, common::RandomSource& random, Occupancy* board = nullptr);

}  // namespace twelve::hexafall
