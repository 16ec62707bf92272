// The placement vocabulary of scene builders: named UI objects, images, labels and buttons put at a
// point of their parent, stretched layers, and pinning to an edge. Builders call these instead of
// re-writing anchor and size lines; the look itself (colours, shapes, type sizes) is `Style`'s.
// Positions and sizes are reference units (the 720x1280 canvas); `anchor` is the point of the parent
// rect the position is measured from, (0, 0) its lower-left corner and (1, 1) its upper-right.
#pragma once

#include <string>

#include "platform/gfx/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve::UI {

namespace Anchor {
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1}, Bottom{0.5f, 0}, Left{0, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, TopRight{1, 1}, BottomLeft{0, 0}, BottomRight{1, 0};
}  // namespace Anchor

// An SVG or PNG under assets/, drawn at `size` reference units square.
SpritePtr Icon(const std::string& assetPath, float size = 128);

// A screen canvas (720x1280 reference units) drawn at `sortingOrder` among the others; a root when
// `parent` is null.
GameObject* MakeCanvas(GameObject* parent, const std::string& name, int sortingOrder = 0);
// A named empty UI object, `size` big, at `position` from the parent's `anchor` point.
GameObject* MakeObject(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                       Vec2 anchor = Anchor::Centre);
// A named UI object stretched over its whole parent (a layer, a page, a full-screen panel).
GameObject* MakeStretched(GameObject* parent, const std::string& name);
// A named image that keeps its aspect and lets touches through.
Image* MakeImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size,
                 Color colour = Color::White(), Vec2 anchor = Anchor::Centre);
// A named label in a box (`MakeLabel`'s shrinking text), at `position` from the parent's `anchor`.
Text* MakeNamedLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                     float fontSize, Color colour = Style::TextOnDark, bool bold = false,
                     TextAlign align = TextAlign::MiddleCenter, Vec2 anchor = Anchor::Centre);
// A named pill button (`MakeButton`) at `position` from the parent's `anchor`.
Button* MakePillButton(GameObject* parent, const std::string& name, const std::string& label, Color accent,
                       Vec2 position, Vec2 size = {380, 104}, Vec2 anchor = Anchor::Centre);
// A named round icon button (`MakeIconButton`) at `position` from the parent's `anchor`.
Button* MakeRoundButton(GameObject* parent, const std::string& name, SpritePtr icon, Color accent, Vec2 position,
                        Vec2 anchor = Anchor::Centre, float diameter = Style::MinTouch);

// Puts a rect at `position` from its parent's `anchor` point (size and pivot unchanged).
RectTransform* Pin(RectTransform* rt, Vec2 anchor, Vec2 position);
template <class T>
T* Pin(T* target, Vec2 anchor, Vec2 position) {
  Pin(RectOf(target), anchor, position);
  return target;
}
// Stretches a rect across the top of its parent, `height` tall, its upper edge `top` below the parent's.
void PinTop(RectTransform* rt, float top, float height);
// Stretches a rect across the bottom of its parent, `height` tall, its lower edge `bottom` above the
// parent's (`Style::BannerSpace` keeps it clear of the banner).
void PinBottom(RectTransform* rt, float height, float bottom = 0);
// Stretches a rect over its parent less the given margins.
void StretchInside(RectTransform* rt, float left, float right, float bottom, float top);

}  // namespace twelve::UI
