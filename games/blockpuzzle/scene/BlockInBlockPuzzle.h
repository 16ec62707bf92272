// What every piece object carries: its shape, the colour it paints and the scale its cells rest at.
// A piece is a UI object whose child "blocksContainer" holds one image a cell; the anchor cell's image
// is the one the drag's hit test looks under.
#pragma once

#include "games/blockpuzzle/rules/Piece.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace twelve {
class Image;
}

namespace twelve::blockpuzzle {

struct BlockShape {
  PieceShape shape;             // the offsets (the anchor's (0, 0) included) and the name
  Ref<Image> ColliderObject;    // the anchor cell's image
  Color blockColor;             // descriptive: the anchor image's tint
};

class BlockInBlockPuzzle : public Component {
 public:
  BlockShape ObjectDetails;
  Vec3 OrigionalScale{1, 1, 1};
  int ID = 0;  // the sprite id the piece paints, saved for every cell it fills

  void Awake() override;
  void ResetScaling();
  Transform* Container() const;
  // Every cell image of the piece.
  std::vector<Image*> Cells() const;
};

}  // namespace twelve::blockpuzzle
