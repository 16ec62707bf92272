// One board layer (see GameLayer.h).
#include "games/tilematch/scene/GameLayer.h"

#include <algorithm>

#include "games/tilematch/rules/LevelDealing.h"
#include "games/tilematch/rules/TileMatch.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/TileItem.h"
#include "platform/core/Random.h"
#include "platform/tween/Motions.h"

namespace twelve::tilematch {

// Creates a layer's tiles, flies them in from the middle and later reorders or removes them.
// SetTiles fills ListTile, the state ResortTile and Remove work on, and gets its tiles from
// GoGameTile, so without that function the layer stays empty.
void GameLayer::SetTiles(const LayerInfo& layerInfo, PlayController* pc, const std::vector<int>& icons,
                         int firstModelId) {
  Id = layerInfo.LayerId;
  for (size_t k = 0; k < layerInfo.TilePosition.size(); ++k) {
    if (!GoGameTile) break;
    TileItem* tile = GoGameTile(gameObject());
    if (!tile) break;
    const Position& file = layerInfo.TilePosition[k];
    tile->TilePosision = file;
    tile->ModelId = firstModelId + static_cast<int>(k);
    const BoardPoint at = FinalPosition(layerInfo.LayerPosition, file);
    tile->transform()->localPosition = {at.x, at.y, 0};
    tile->SetInfo(static_cast<int>(k), layerInfo.LayerId, k < icons.size() ? icons[k] : 0, pc, this);

    // The entrance: from the board's middle, a spin and a flight to its place.
    Transform* t = tile->transform();
    // Moved to the middle only after SetInfo, which runs while the tile stands at its final place;
    // the flight's goal is then read from OrigilPosition, not from the transform.
    t->localPosition = {0, 0, 0};
    t->SetLocalRotation(0);
    const bool first = k == 0;
    const float seconds = first ? kFirstTileSeconds : kTileSeconds + Random::Range(0.0f, kTileSecondsSpread);
    Motions::MoveLocal(t, tile->OrigilPosition, seconds).After(kEntranceDelay).Eased(EaseKind::Linear);
    Ref<TileItem> self(tile);
    Ref<PlayController> play(pc);
    Motions::RotateLocal(t, 360, seconds).After(kEntranceDelay).Eased(EaseKind::Linear).WhenDone([self, play, first] {
      if (!self) return;
      self->transform()->SetLocalRotation(0);
      // Tile 0 alone asks for the check, so it runs once per layer, 0.1 + 0.5 s after the start;
      // the others fly 0.3 to 0.5 s.
      if (first && play) play->CheckPickable();
    });
    ListTile.push_back(tile);
  }
}

void GameLayer::ResortTile() {
  std::vector<Position> positions;
  for (const Ref<TileItem>& t : ListTile)
    if (t && !t->Picked) positions.push_back(t->TilePosision);
  SortForDrawing(positions);
  std::vector<TileItem*> placed;
  for (const Position& p : positions) {
    for (const Ref<TileItem>& t : ListTile) {
      if (!t || t->Picked || !(t->TilePosision == p)) continue;
      // Tiles with equal positions are told apart here: the second equal entry skips the tile
      // already placed and takes the next one.
      if (std::find(placed.begin(), placed.end(), t.get()) != placed.end()) continue;
      t->transform()->SetAsLastSibling();
      placed.push_back(t.get());
      break;
    }
  }
}

void GameLayer::Remove(TileItem* tile) {
  // Empty references are dropped along with the tile.
  ListTile.erase(std::remove_if(ListTile.begin(), ListTile.end(), [tile](const Ref<TileItem>& t) { return !t || t.get() == tile; }),
                 ListTile.end());
}

}  // namespace twelve::tilematch
