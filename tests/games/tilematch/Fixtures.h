// Small boards for the tile-match rules tests: tiles written as (layer, x, y, icon) in map units, trays
// and boards of icons written as letters.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tilematch/rules/LevelDealing.h"
#include "games/tilematch/rules/TileMatch.h"

namespace twelve::tilematch::test {

// Hands out scripted draws (kept inside the range asked for), then the low end of the range.
class ScriptedRandom : public common::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> picks = {}) : picks_(std::move(picks)) {}
  using RandomSource::Range;
  int Range(int lo, int hi) override {
    ranges.push_back(hi - lo);
    if (picks_.empty() || hi <= lo) return lo;
    int v = picks_.front();
    picks_.pop_front();
    return v < lo ? lo : (v >= hi ? hi - 1 : v);
  }
  double Value() override { return 0; }
  std::vector<int> ranges;  // the span of each draw asked for

 private:
  std::deque<int> picks_;
};

struct TileSpec {
  int layer, x, y;
  char icon;  // 'A' is icon 0
};

// A level of the given tiles: layers in order, positions as written (already in drawing order when the
// test lists them so); the icons in board order.
inline LevelInfo LevelOf(const std::vector<TileSpec>& tiles, std::vector<int>& icons) {
  LevelInfo level;
  for (const TileSpec& t : tiles) {
    while (static_cast<int>(level.LayerInfos.size()) <= t.layer) {
      LayerInfo layer;
      layer.LayerId = static_cast<int>(level.LayerInfos.size());
      level.LayerInfos.push_back(layer);
    }
    level.LayerInfos[static_cast<size_t>(t.layer)].TilePosition.push_back({t.x, t.y, 0});
  }
  icons.clear();
  for (const LayerInfo& layer : level.LayerInfos)
    for (const Position& p : layer.TilePosition)
      for (const TileSpec& t : tiles)
        if (t.layer == layer.LayerId && t.x == p.x && t.y == p.y) icons.push_back(t.icon - 'A');
  return level;
}

// One row of layer-0 tiles a cell apart, icons as letters ("AAB" is icons 0 0 1).
inline std::vector<TileSpec> Row(const std::string& icons) {
  std::vector<TileSpec> tiles;
  for (size_t i = 0; i < icons.size(); ++i) tiles.push_back({0, static_cast<int>(i) * 100, 0, icons[i]});
  return tiles;
}

inline std::string Letters(const TileMatch& game, const std::vector<int>& ids) {
  std::string s;
  for (int id : ids) s += static_cast<char>('A' + game.TileAt(id).icon);
  return s;
}

// The first tile on the board (not picked) with this icon letter; -1 when none.
inline int FirstOnBoard(const TileMatch& game, char icon) {
  for (int id : game.GetAllFreePickTile())
    if (game.TileAt(id).icon == icon - 'A') return id;
  return -1;
}

}  // namespace twelve::tilematch::test
