// From a level number to a dealt board: which list entry a level plays, the layers of a map file in
// their drawing order, and the icons dealt onto the positions so that every icon comes in threes.
#pragma once

#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tilematch/rules/LevelInfo.h"

namespace twelve::tilematch {

using common::RandomSource;

// The fixed icons of the first level, dealt in board order onto its 27 positions (nine each of 0, 1, 2).
const std::vector<int>& FirstLevelIcons();

// The list entry a level plays: the level itself while the list holds it, else a fresh draw from the
// last third of the list. -1 for an empty list.
int PickEntryIndex(int level, int count, RandomSource& rng);

// `size` distinct values of 0..max-1 in random order (draw and remove); empty when size <= 0.
std::vector<int> RandomNumbers(int size, int max, RandomSource& rng);

// The map's layers, bottom first, each with the map's offset added and its positions sorted by x
// ascending, then y descending (stable). `totalTile` gets the number of positions in the file.
std::vector<LayerInfo> LoadMapData(const MapData& map, int& totalTile);

// Sorts positions the way the board draws them: x ascending, ties by y descending, stable.
void SortForDrawing(std::vector<Position>& positions);

// Deals the icons, one per position in board order (layer 0 first). Caps the level's Difficulty at 44
// (below 1 counts as 1) and drops the first (and third) position of layer 0 when the total is not a
// multiple of three; when layer 0 is too small for that, the drop goes on in the next layers.
std::vector<int> RandomListTile(LevelInfo& level, RandomSource& rng);

// Tiles on the board after the dealing (the positions the dealing kept).
int DealtTileCount(const LevelInfo& level);

}  // namespace twelve::tilematch
