/*
 * Scene-building helpers that each create an object or attach a renderer to one, fill in its
 * fields and return the raw pointer, so a MakeObject result can be passed on to AddSprite or
 * AddText.
 */
#include "platform/gfx/WorldPlacement.h"

namespace twelve::World {

GameObject* MakeObject(const std::string& name, GameObject* parent, Vec3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = localPosition;
  return go;
}

SpriteRenderer* AddSprite(GameObject* go, SpritePtr sprite, int order, Color tint) {
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
  r->color = tint;
  return r;
}

TextRenderer* AddText(GameObject* go, const std::string& text, float size, Vec2 box, Color colour, bool bold, int order) {
  auto* t = go->AddComponent<TextRenderer>();
  t->text = text;
  t->style.size = size;
  t->style.bold = bold;
  t->style.color = colour;
  // The layout box; the glyph height went into the style above.
  t->size = box;
  t->sortingOrder = order;
  return t;
}

}  // namespace twelve::World
