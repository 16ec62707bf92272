// The world-side placement vocabulary of scene builders: named objects at a local position, sprites and
// texts added with their draw order. The UI side is platform/ui/Placement.h.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/TextRenderer.h"

namespace twelve::World {

// A named object under `parent` (a root when null) at `localPosition`.
GameObject* MakeObject(const std::string& name, GameObject* parent, Vec3 localPosition = {});
// A sprite renderer on `go`, drawn at `order` within its sorting layer and tinted by `tint`.
SpriteRenderer* AddSprite(GameObject* go, SpritePtr sprite, int order, Color tint = Color::White());
// A text renderer on `go`: `size` pixels high at 100 pixels a unit, in a `box` of local units.
TextRenderer* AddText(GameObject* go, const std::string& text, float size, Vec2 box, Color colour, bool bold, int order);

}  // namespace twelve::World
