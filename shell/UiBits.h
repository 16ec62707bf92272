// The shell's first names for a few placement helpers, kept for the callers that use them; new code
// calls the same helpers in platform/ui/Placement.h (`UI::Icon`, `UI::MakeImage`, `UI::PinTop`...).
#pragma once

#include <string>

#include "platform/ui/Placement.h"

namespace twelve::UiBits {

inline SpritePtr Icon(const std::string& assetPath, float size = 128) { return UI::Icon(assetPath, size); }
inline Image* MakeImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size,
                        Color colour = Color::White()) {
  return UI::MakeImage(parent, name, std::move(sprite), position, size, colour);
}
inline void PinTop(RectTransform* rt, float top, float height) { UI::PinTop(rt, top, height); }
inline void PinBottom(RectTransform* rt, float height) { UI::PinBottom(rt, height); }

}  // namespace twelve::UiBits
