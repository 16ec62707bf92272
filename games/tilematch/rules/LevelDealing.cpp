// Level entries, map layers and the icon dealing (see LevelDealing.h).
#include "games/tilematch/rules/LevelDealing.h"

#include <algorithm>

namespace twelve::tilematch {

// Turns a level number and a map file into a board ready to play. PickEntryIndex chooses the list
// entry, LoadMapData adds up the offsets and sorts each layer, and RandomListTile trims the
// positions to a multiple of three and returns one icon for each that is left. The trimming edits
// the level passed in, so the board has to be laid out from that same level afterwards.
const std::vector<int>& FirstLevelIcons() {
  static const std::vector<int> icons = {2, 1, 2, 1, 0, 2, 0, 1, 0, 0, 0, 0, 2, 1,
                                         2, 2, 1, 2, 0, 2, 1, 1, 1, 1, 0, 0, 2};
  return icons;
}

int PickEntryIndex(int level, int count, RandomSource& rng) {
  if (count <= 0) return -1;
  level = std::max(level, 0);
  // With 300 entries, level 299 still plays entry 299, while level 300 draws from entry 200 on.
  if (level < count) return level;
  return common::DrawInRange(&rng, (2 * count) / 3, count);
}

std::vector<int> RandomNumbers(int size, int max, RandomSource& rng) {
  std::vector<int> out;
  if (size <= 0 || max <= 0) return out;
  size = std::min(size, max);
  std::vector<int> pool(max);
  for (int i = 0; i < max; ++i) pool[i] = i;
  out.reserve(size);
  for (int i = 0; i < size; ++i) {
    // The bound shrinks with the pool, and erasing the drawn value keeps the results distinct.
    // With size equal to max the result is a full permutation, which the shuffles rely on.
    const int at = common::DrawInRange(&rng, 0, max - i);
    out.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return out;
}

void SortForDrawing(std::vector<Position>& positions) {
  std::stable_sort(positions.begin(), positions.end(), [](const Position& a, const Position& b) {
    if (a.x != b.x) return a.x < b.x;
    return a.y > b.y;
  });
}

std::vector<LayerInfo> LoadMapData(const MapData& map, int& totalTile) {
  totalTile = 0;
  std::vector<LayerInfo> layers;
  for (size_t i = 0; i < map.l.size(); ++i) {
    LayerInfo info;
    info.LayerId = static_cast<int>(i);
    info.LayerPosition = map.p + map.l[i].p;
    info.TilePosition = map.l[i].t;
    totalTile += static_cast<int>(info.TilePosition.size());
    SortForDrawing(info.TilePosition);
    layers.push_back(std::move(info));
  }
  return layers;
}

int DealtTileCount(const LevelInfo& level) {
  int total = 0;
  for (const LayerInfo& layer : level.LayerInfos) total += static_cast<int>(layer.TilePosition.size());
  return total;
}

namespace {

// Removes the position at `index` of layer 0; a layer 0 too small for it gives up its first position,
// or when empty the first position of the next layer that has one.
void DropPosition(std::vector<LayerInfo>& layers, size_t index) {
  if (layers.empty()) return;
  auto& first = layers[0].TilePosition;
  if (index < first.size()) {
    first.erase(first.begin() + static_cast<long>(index));
    return;
  }
  // The search starts again at layer 0: for index 1 with a single position left there, that one
  // goes.
  for (LayerInfo& layer : layers) {
    if (!layer.TilePosition.empty()) {
      layer.TilePosition.erase(layer.TilePosition.begin());
      return;
    }
  }
}

void AppendTriple(std::vector<int>& list, int icon) { list.insert(list.end(), 3, icon); }

}  // namespace

std::vector<int> RandomListTile(LevelInfo& level, RandomSource& rng) {
  // A difficulty below 1 would leave nothing to deal (and divide by zero); the content test keeps the
  // list from giving one.
  level.Difficulty = std::clamp(level.Difficulty, 1, kMaxIcons);
  const std::vector<int> icons = RandomNumbers(level.Difficulty, kMaxIcons, rng);

  int total = DealtTileCount(level);
  if (total % 3 == 1) {
    DropPosition(level.LayerInfos, 0);
  } else if (total % 3 == 2) {
    DropPosition(level.LayerInfos, 0);
    DropPosition(level.LayerInfos, 1);  // the third position of the sorted list
  }
  total = DealtTileCount(level);

  // Rounded down: 60 tiles and 5 icons give per = 4 and b = 3, since the pass below already deals
  // each icon one triple.
  const int per = (total / 3) / level.Difficulty;
  const int b = per - 1;
  std::vector<int> list;
  list.reserve(static_cast<size_t>(total) + 3);
  for (int icon : icons)
    if (static_cast<int>(list.size()) < total) AppendTriple(list, icon);

  if (per > 1) {
    int n = rng.Range(0, 2);
    int d = 1;
    for (int icon : icons) {
      if (static_cast<int>(list.size()) >= total) continue;
      // n holds an offset whose sign flips each round, so icons get more and fewer triples in
      // turn. With b = 3 and n = 1 this icon gets 4 more; if e is then 1, the next gets 2.
      n += b;
      for (int k = 0; k < n; ++k) AppendTriple(list, icon);
      const int e = rng.Range(0, 2);
      n = -(d * e);
      d = -d;
      // Leaves the next icon at least one extra triple: with b = 1 an offset of -1 would give it
      // none, so it gets b.
      if (n + b < 1) n = 0;
    }
  }

  while (static_cast<int>(list.size()) < total) list.push_back(icons.back());
  // Both lengths are multiples of three here, so the cut takes off whole triples.
  if (static_cast<int>(list.size()) > total) list.resize(static_cast<size_t>(total));

  const std::vector<int> perm = RandomNumbers(total, total, rng);
  std::vector<int> dealt(perm.size());
  for (size_t k = 0; k < perm.size(); ++k) dealt[k] = list[static_cast<size_t>(perm[k])];
  return dealt;
}

}  // namespace twelve::tilematch
