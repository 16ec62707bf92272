/*
 * Finds a piece's cell images through its container child and restores the container's scale; a
 * missing container makes these calls do nothing or return an empty list.
 */
#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace twelve::blockpuzzle {

Transform* BlockInBlockPuzzle::Container() const { return transform()->Find("blocksContainer"); }

void BlockInBlockPuzzle::Awake() {
  // ResetScaling returns to this value, so the container must still be at rest here.
  if (Transform* c = Container()) OrigionalScale = c->localScale;
  if (Image* anchor = ObjectDetails.ColliderObject.get()) ObjectDetails.blockColor = anchor->color;
}

void BlockInBlockPuzzle::ResetScaling() {
  if (Transform* c = Container()) c->localScale = OrigionalScale;
}

std::vector<Image*> BlockInBlockPuzzle::Cells() const {
  Transform* c = Container();
  return c ? c->gameObject()->GetComponentsInChildren<Image>(true) : std::vector<Image*>{};
}

}  // namespace twelve::blockpuzzle
