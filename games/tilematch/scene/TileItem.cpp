// One tile (see TileItem.h).
#include "games/tilematch/scene/TileItem.h"

#include "games/tilematch/scene/GameLayer.h"
#include "games/tilematch/scene/PlayController.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace twelve::tilematch {

// The tile must already be placed in its layer: its local position and sibling index are read
// here, and Undo flies back to that position.
void TileItem::SetInfo(int id, int layer, int idIcon, PlayController* pc, GameLayer* layerOwner) {
  Id = id;
  LayerId = layer;
  playController = pc;
  gameLayer = layerOwner;
  SetIdIcon(idIcon);
  OrigilPosition = transform()->localPosition;
  Picked = false;
  SetPickable(true);
  IndexInLayer = transform()->GetSiblingIndex();
}

void TileItem::SetPickable(bool isPickable) {
  if (Button) Button->interactable = isPickable;
  if (ImageBlur) ImageBlur->SetActive(!isPickable);
  const Color tint = isPickable ? Color::White() : ShadeColour;
  if (ImageFace) ImageFace->color = tint;
  if (ImageIcon) ImageIcon->color = tint;
}

void TileItem::SetIdIcon(int idIcon) {
  IconId = idIcon;
  // The modulo wraps ids beyond the sprite list: with 10 sprites, id 12 shows sprite 2. An empty
  // list would divide by zero, hence the test.
  if (ImageIcon && SpritesIcon && !SpritesIcon->empty())
    ImageIcon->sprite = (*SpritesIcon)[static_cast<size_t>(idIcon) % SpritesIcon->size()];
}

void TileItem::Undo() {
  Picked = false;
  Motions::StopAll(gameObject());
  transform()->SetLocalRotation(0);
  transform()->localScale = {1, 1, 1};
  // Reparenting comes before the move because OrigilPosition is in the layer's local coordinates;
  // the tile keeps its place on screen and flies from there.
  if (gameLayer) transform()->SetParent(gameLayer->transform(), true);
  Ref<TileItem> self(this);
  // Pickable states and layer order are refreshed only once the tile has landed, 0.25 seconds
  // later.
  Motions::MoveLocal(transform(), OrigilPosition, kUndoSeconds).WhenDone([self] {
    if (!self) return;
    if (self->playController) self->playController->CheckPickable();
    if (self->gameLayer) self->gameLayer->ResortTile();
  });
}

void TileItem::OnClick() {
  if (Picked || !playController) return;
  playController->PickTile(this);
}

}  // namespace twelve::tilematch
