// Shared UI shorthands of the shell's screens.
#include "shell/UiBits.h"

namespace twelve::UiBits {

// Builds square icons and plain pictures, and anchors rectangles to the top or bottom edge of
// their parent.
SpritePtr Icon(const std::string& assetPath, float size) { return Sprite::FromFile(assetPath, {size, size}); }

Image* MakeImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size,
                 Color colour) {
  GameObject* go = UI::CreateObject(name, parent);
  RectTransform* rt = UI::RectOf(go);
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = colour;
  img->preserveAspect = true;
  // The picture takes no touches, so it can't block a control behind it.
  img->raycastTarget = false;
  return img;
}

// Stretches across the parent's width, as the anchors span it and the width delta is 0. With top
// 100 and height 80 it covers 100 to 180 units below the parent's top.
void PinTop(RectTransform* rt, float top, float height) {
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -top};
  rt->sizeDelta = {0, height};
}

void PinBottom(RectTransform* rt, float height) {
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {0, height};
}

}  // namespace twelve::UiBits
