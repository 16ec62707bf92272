// Small builders the shell's screens share on top of the common style: an image from an asset or a
// shape, a label placed in its parent, and anchoring shorthands.
#pragma once

#include <string>

#include "platform/gfx/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace twelve::UiBits {

// An SVG under assets/ at its drawn size.
SpritePtr Icon(const std::string& assetPath, float size = 128);
// An image at `position` (from the parent's centre) and `size`.
Image* MakeImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size,
                 Color colour = Color::White());
// Pins a rect to the top edge of its parent, stretched across it, `height` tall and `top` below the edge.
void PinTop(RectTransform* rt, float top, float height);
// Pins a rect to the bottom edge of its parent, stretched across it.
void PinBottom(RectTransform* rt, float height);

}  // namespace twelve::UiBits
