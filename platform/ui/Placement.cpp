// Named objects and rect placement for scene builders.
#include "platform/ui/Placement.h"

#include "platform/ui/Canvas.h"

namespace twelve::UI {

SpritePtr Icon(const std::string& assetPath, float size) { return Sprite::FromFile(assetPath, {size, size}); }

GameObject* MakeCanvas(GameObject* parent, const std::string& name, int sortingOrder) {
  GameObject* go = CreateObject(name, parent);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return go;
}

GameObject* MakeObject(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Vec2 anchor) {
  GameObject* go = CreateObject(name, parent);
  RectTransform* rt = RectOf(go);
  // Equal anchors remove the parent's size from the rect, so `sizeDelta` is the object's real
  // size. The pivot keeps its centred default: anchor (0, 1), position (60, -40) and size (100,
  // 60) leave 10 units to the parent's left and top edges.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return go;
}

GameObject* MakeStretched(GameObject* parent, const std::string& name) {
  GameObject* go = CreateObject(name, parent);
  RectOf(go)->StretchToParent();
  return go;
}

Image* MakeImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size,
                 Color colour, Vec2 anchor) {
  Image* img = MakeObject(parent, name, position, size, anchor)->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = colour;
  img->preserveAspect = true;
  // A picture laid over a button must not take the hit meant for it.
  img->raycastTarget = false;
  return img;
}

Text* MakeNamedLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                     float fontSize, Color colour, bool bold, TextAlign align, Vec2 anchor) {
  Text* t = MakeLabel(parent, text, position, size, fontSize, colour, bold, align);
  t->gameObject()->name = name;
  // `MakeLabel` takes no anchor, so `Pin` sets the anchors afterwards and writes the position
  // again, now measured from `anchor`.
  return Pin(t, anchor, position);
}

Button* MakePillButton(GameObject* parent, const std::string& name, const std::string& label, Color accent,
                       Vec2 position, Vec2 size, Vec2 anchor) {
  Button* b = MakeButton(parent, label, accent, size);
  b->gameObject()->name = name;
  return Pin(b, anchor, position);
}

Button* MakeRoundButton(GameObject* parent, const std::string& name, SpritePtr icon, Color accent, Vec2 position,
                        Vec2 anchor, float diameter) {
  Button* b = MakeIconButton(parent, std::move(icon), accent, diameter);
  b->gameObject()->name = name;
  return Pin(b, anchor, position);
}

RectTransform* Pin(RectTransform* rt, Vec2 anchor, Vec2 position) {
  // Ends any stretching: a rect that filled its parent with a zero `sizeDelta` has no size after
  // this until one is set.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  return rt;
}

void PinTop(RectTransform* rt, float top, float height) {
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  // With the pivot on the upper edge, the offset places that edge whatever the height. Y points
  // up, hence the minus: in a 1280 tall parent, top 100 and height 80 span 1180 down to 1100.
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -top};
  rt->sizeDelta = {0, height};
}

void PinBottom(RectTransform* rt, float height, float bottom) {
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, bottom};
  rt->sizeDelta = {0, height};
}

void StretchInside(RectTransform* rt, float left, float right, float bottom, float top) {
  rt->StretchToParent();
  // The pivot has to be set before the insets, since changing it later would shift the rect.
  // Margins of 20 left and 30 right end as `sizeDelta.x` -50 and `anchoredPosition.x` -5.
  rt->pivot = {0.5f, 0.5f};
  rt->SetLowerLeftInset({left, bottom});
  rt->SetUpperRightInset({-right, -top});
}

}  // namespace twelve::UI
