// One level to play: the entry of the level list, the layers of its map file and their positions.
// Positions are in hundredths of a board cell (100 = one cell); z is kept but plays no part in placement.
#pragma once

#include <vector>

namespace twelve::tilematch {

struct Position {
  int x = 0, y = 0, z = 0;
  Position operator+(const Position& o) const { return {x + o.x, y + o.y, z + o.z}; }
  bool operator==(const Position&) const = default;
};

// One entry of the level list.
struct LevelEntry {
  int Map = 0;
  int Difficulty = 1;  // distinct icons
  int MapID = 0;       // kept, never used
};

// One layer of a map file as written: its offset and its tile positions.
struct MapLayer {
  Position p;
  std::vector<Position> t;
};
struct MapData {
  Position p;
  std::vector<MapLayer> l;  // bottom first
};

struct LayerInfo {
  Position LayerPosition;  // the map's offset plus the layer's
  int LayerId = 0;         // 0 = bottom
  std::vector<Position> TilePosition;
};

struct LevelInfo {
  int Level = 0;
  std::vector<LayerInfo> LayerInfos;
  int Difficulty = 1;
  int Map = 0;
  int MapID = 0;
};

inline constexpr int kMaxIcons = 44;
inline constexpr int kMaxLevel = 10050;  // levels shown by the level select; the win popup's cap
inline constexpr int kLevelsPerChapter = 20;
inline constexpr int kLastChapter = (kMaxLevel - 1) / kLevelsPerChapter;  // 502
inline constexpr int kMapUnitsPerCell = 100;

}  // namespace twelve::tilematch
