// One tile of the board: its icon, its place in the map and on screen, the dimming cover shown while it
// cannot be taken, and the fly-back of an undo.
#pragma once

#include <vector>

#include "games/common/scene/BaseController.h"
#include "games/tilematch/rules/LevelInfo.h"
#include "platform/core/Math.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class Button;
class Image;
}  // namespace twelve

namespace twelve::tilematch {

class GameLayer;
class PlayController;

class TileItem : public BaseController {
 public:
  static constexpr float kUndoSeconds = 0.25f;

  Ref<PlayController> playController;
  Vec3 OrigilPosition;  // where it lands in its layer, and where an undo sends it back
  int Id = 0;           // index within its layer
  int IconId = 0;
  int ModelId = -1;     // its index in the level's rules
  Ref<Image> ImageIcon;
  Ref<Image> ImageFace;
  Ref<twelve::Button> Button;
  const std::vector<SpritePtr>* SpritesIcon = nullptr;
  int LayerId = 0;
  bool Picked = false;
  // Shown exactly while the tile cannot be taken; the tile's face and icon then take the shade colour
  // (a tint costs no second drawing of the tile, and a full board holds 150 of them).
  Ref<GameObject> ImageBlur;
  Color ShadeColour{0.52f, 0.51f, 0.63f, 1};
  Ref<GameLayer> gameLayer;
  Position TilePosision;
  int IndexInLayer = 0;

  void SetInfo(int id, int layer, int idIcon, PlayController* pc, GameLayer* layerOwner);
  void SetPickable(bool isPickable);
  void SetIdIcon(int idIcon);
  // Back to its place on the board after an undo or a revive.
  void Undo();
  void OnClick();
};

}  // namespace twelve::tilematch
