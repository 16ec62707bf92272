// One layer of the board: lays out its tiles from the map, flies them in, and keeps their drawing order.
#pragma once

#include <functional>
#include <vector>

#include "games/common/scene/BaseController.h"
#include "games/tilematch/rules/LevelInfo.h"

namespace twelve::tilematch {

class PlayController;
class TileItem;

class GameLayer : public BaseController {
 public:
  static constexpr float kCell = 118;
  static constexpr float kEntranceDelay = 0.1f;
  static constexpr float kFirstTileSeconds = 0.5f;
  static constexpr float kTileSeconds = 0.3f;
  static constexpr float kTileSecondsSpread = 0.2f;

  int Id = 0;
  std::vector<Ref<TileItem>> ListTile;
  std::function<TileItem*(GameObject*)> GoGameTile;
  float _cellW = kCell, _cellH = kCell;

  // Lays out the layer: `icons[k]` is the icon of the k-th position; the tiles' rules ids start at
  // `firstModelId`.
  void SetTiles(const LayerInfo& layerInfo, PlayController* pc, const std::vector<int>& icons, int firstModelId);
  // Puts the layer's tiles back in drawing order (x ascending, then y descending).
  void ResortTile();
  void Remove(TileItem* tile);
};

}  // namespace twelve::tilematch
