// tilematch-make-levels [ASSET_DIR] [COUNT]: writes the tile match's level list and map files under
// ASSET_DIR/tilematch/LevelsMorvix (default: the source tree's assets, 240 levels).
//
// Every map is drawn from the same seed, so running the tool again gives the same files. Levels grow
// from two layers of 27 tiles and 3 icons to up to eight layers, 150 tiles and 30 icons; every tenth level is
// a breather with fewer icons. Each map holds a multiple of three positions, so the dealing drops none.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"

namespace {

struct Cell {
  int x, y;  // map units (hundredths of a cell); y grows upwards
};
struct Layer {
  int px = 0, py = 0;
  std::vector<Cell> tiles;
};
struct Map {
  int px = 0, py = 0;
  std::vector<Layer> layers;
  int Total() const {
    int n = 0;
    for (const Layer& l : layers) n += static_cast<int>(l.tiles.size());
    return n;
  }
};

constexpr int kCols = 7;  // the widest layer; cells 0..6 across
constexpr int kRows = 7;
constexpr int kMaxTiles = 150;
constexpr int kMaxDifficulty = 30;

enum class Shape { Full, Diamond, Frame, Cross, Checker, Columns, Rows, Corners, Saltire, Scatter, Count };

// Whether cell (c, r) of a cols x rows block belongs to the shape.
bool Inside(Shape shape, int c, int r, int cols, int rows, twelve::common::RandomSource& rng) {
  const float cx = (cols - 1) / 2.0f, cy = (rows - 1) / 2.0f;
  const float dx = std::abs(c - cx), dy = std::abs(r - cy);
  switch (shape) {
    case Shape::Full: return true;
    case Shape::Diamond: return dx / (cx + 0.5f) + dy / (cy + 0.5f) <= 1.05f;
    case Shape::Frame: return c == 0 || r == 0 || c == cols - 1 || r == rows - 1;
    case Shape::Cross: return dx <= 0.6f || dy <= 0.6f || (dx <= 1.1f && dy <= 1.1f);
    case Shape::Checker: return (c + r) % 2 == 0;
    case Shape::Columns: return c % 2 == 0;
    case Shape::Rows: return r % 2 == 0;
    case Shape::Corners: return (dx >= cx - 1 && dy >= cy - 1) || (dx <= 0.6f && dy <= 0.6f);
    case Shape::Saltire: return std::abs(dx - dy) <= 0.6f || (dx <= 0.6f && dy <= 0.6f);
    case Shape::Scatter: return rng.Value() < 0.7;
    case Shape::Count: break;
  }
  return true;
}

// A block of cells of `shape`, `cols` x `rows`, its top-left cell at (c0, r0) of the board grid.
std::vector<Cell> Block(Shape shape, int c0, int r0, int cols, int rows, twelve::common::RandomSource& rng) {
  std::vector<Cell> cells;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (Inside(shape, c, r, cols, rows, rng)) cells.push_back({(c0 + c) * 100, -(r0 + r) * 100});
  return cells;
}

// The first level: 12 tiles under 15, so that the fixed icons put icon 0 on three layer-1 tiles for the
// tutorial (layer 1's 7th, 13th and 14th positions in drawing order).
Map FirstLevel() {
  Map m;
  Layer bottom;
  bottom.px = 50;
  bottom.py = -50;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) bottom.tiles.push_back({c * 100, -r * 100});
  Layer top;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 3; ++r) top.tiles.push_back({c * 100, -r * 100});
  m.layers = {bottom, top};
  return m;
}

Map Generate(int level, twelve::common::RandomSource& rng) {
  if (level == 0) return FirstLevel();
  const int layers = std::min(2 + level / 25, 8);
  const int cap = std::min(kMaxTiles, 27 + level * 3 / 5);
  // The bottom layer's side: it takes about 60 % of the tiles, the upper layers the rest.
  const int base = std::clamp(static_cast<int>(std::sqrt(cap * 0.6)), 4, kCols);
  Map m;
  for (int i = 0; i < layers; ++i) {
    // Odd layers sit half a cell off, so they cover four tiles of the layer below; upper layers shrink.
    const bool odd = i % 2 == 1;
    const int inset = i / 3;
    const int cols = base - (odd ? 1 : 0) - 2 * inset;
    const int rows = std::min(kRows, base) - (odd ? 1 : 0) - 2 * inset;
    if (cols < 2 || rows < 2) break;
    Layer layer;
    layer.px = odd ? 50 : 0;
    layer.py = odd ? -50 : 0;
    Shape shape = i == 0 ? Shape::Full : static_cast<Shape>(rng.Range(0, static_cast<int>(Shape::Count)));
    if (level < 10 && shape == Shape::Scatter) shape = Shape::Full;
    // A layer that would take the map over its size gives way to a sparser one, or is left out.
    for (Shape fallback : {shape, Shape::Checker, Shape::Frame, Shape::Corners}) {
      layer.tiles = Block(fallback, inset, inset, cols, rows, rng);
      if (m.Total() + static_cast<int>(layer.tiles.size()) <= cap) break;
      layer.tiles.clear();
    }
    if (!layer.tiles.empty()) m.layers.push_back(layer);
  }
  // The total down to a multiple of three: the top layers give up their last tiles (layer 0 keeps 3).
  const int keep = m.Total() - m.Total() % 3;
  for (int i = static_cast<int>(m.layers.size()) - 1; i >= 0 && m.Total() > keep; --i) {
    auto& tiles = m.layers[static_cast<size_t>(i)].tiles;
    const size_t floor = i == 0 ? 3 : 0;
    while (tiles.size() > floor && m.Total() > keep) tiles.pop_back();
  }
  m.layers.erase(std::remove_if(m.layers.begin() + 1, m.layers.end(), [](const Layer& l) { return l.tiles.empty(); }),
                 m.layers.end());
  return m;
}

int DifficultyOf(int level, int total) {
  if (level == 0) return 3;
  int d = 3 + level / 9;
  if (level % 10 == 9) d -= 2;  // a breather
  return std::clamp(d, 3, std::min(kMaxDifficulty, total / 3));
}

// Centres the map on the board's origin through its own offset.
void Centre(Map& m) {
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  for (const Layer& l : m.layers)
    for (const Cell& c : l.tiles) {
      minX = std::min(minX, c.x + l.px), maxX = std::max(maxX, c.x + l.px);
      minY = std::min(minY, c.y + l.py), maxY = std::max(maxY, c.y + l.py);
    }
  m.px = -(minX + maxX) / 2;
  m.py = -(minY + maxY) / 2;
}

std::string Json(const Map& m) {
  std::ostringstream out;
  out << "{\"p\": [" << m.px << ", " << m.py << ", 0],\n \"l\": [\n";
  for (size_t i = 0; i < m.layers.size(); ++i) {
    const Layer& l = m.layers[i];
    out << "  {\"p\": [" << l.px << ", " << l.py << ", " << i << "], \"t\": [";
    for (size_t k = 0; k < l.tiles.size(); ++k)
      out << (k ? ", " : "") << "[" << l.tiles[k].x << ", " << l.tiles[k].y << ", 0]";
    out << "]}" << (i + 1 < m.layers.size() ? "," : "") << "\n";
  }
  out << " ]}\n";
  return out.str();
}

bool Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path assets = argc > 1 ? argv[1] : TWELVE_ASSET_DIR;
  int count = 240;
  if (argc > 2) {
    try {
      count = std::stoi(argv[2]);
    } catch (...) {
      count = 0;
    }
    if (count < 1 || count > 5000) {
      std::cerr << "COUNT must be a number from 1 to 5000\n";
      return 2;
    }
  }
  const std::filesystem::path root = assets / "tilematch" / "LevelsMorvix";
  std::filesystem::create_directories(root / "MapData");
  twelve::common::SeededRandom rng(20261226);
  std::ostringstream list;
  list << "[\n";
  for (int level = 0; level < count; ++level) {
    Map m = Generate(level, rng);
    Centre(m);
    if (!Write(root / "MapData" / (std::to_string(level) + ".json"), Json(m))) {
      std::cerr << "cannot write map " << level << "\n";
      return 1;
    }
    list << " {\"Map\": " << level << ", \"Difficulty\": " << DifficultyOf(level, m.Total()) << ", \"MapID\": " << level
         << "}" << (level + 1 < count ? "," : "") << "\n";
  }
  list << "]\n";
  if (!Write(root / "Level.json", list.str())) {
    std::cerr << "cannot write the level list\n";
    return 1;
  }
  std::cout << "wrote " << count << " levels to " << root.string() << "\n";
  return 0;
}
