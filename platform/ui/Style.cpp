// The shared palette and the builders of the common UI pieces.
#include "platform/ui/Style.h"

#include "platform/ui/Button.h"
#include "platform/ui/GradientGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twelve {

namespace Style {

// Supplies the shared accents and shapes and builds ready-made objects from them. The builders
// create a child under the given parent, size it through its RectTransform, add the graphic
// components and return a pointer that callers can go on to adjust. MakeButton reuses PillSprite
// and MakeText, while the panel layers go through StretchedImage. Draw order follows the order in
// which children are added, so backgrounds and layers come before content.
Color GameAccent(int id) {
  static constexpr Color kAccents[12] = {Rgb(0xF43F5E), Rgb(0x0EA5E9), Rgb(0x22D3EE), Rgb(0xF59E0B),
                                         Rgb(0x16A34A), Rgb(0xA16207), Rgb(0xEF4444), Rgb(0x8B5CF6),
                                         Rgb(0xEC4899), Rgb(0x10B981), Rgb(0xEAB308), Rgb(0xD97706)};
  return id >= 0 && id < 12 ? kAccents[id] : Rgb(0x7C3AED);
}

SpritePtr RoundedSprite() {
  // Built on first use and then shared; 72 by 72 with radius 24 leaves a 24-unit middle for
  // slicing to stretch.
  static SpritePtr s = Sprite::RoundedRect({CornerRadius * 3, CornerRadius * 3}, CornerRadius);
  return s;
}

SpritePtr PillSprite(float height) {
  // The radius depends on the height, so no single sprite can be kept as for the other shapes: 96
  // gives 192 by 96 with radius 48.
  float h = std::max(2.0f, height);
  return Sprite::RoundedRect({h * 2, h}, h / 2);
}

SpritePtr CircleSprite() {
  static SpritePtr s = Sprite::Circle(128);
  return s;
}

}  // namespace Style

namespace UI {

namespace {

GameObject* Child(GameObject* parent, const std::string& name, Vec2 size) {
  GameObject* go = CreateObject(name, parent);
  RectOf(go)->sizeDelta = size;
  return go;
}

Image* StretchedImage(GameObject* parent, const std::string& name, SpritePtr sprite, Color c, Vec2 grow,
                      Vec2 offset) {
  GameObject* go = CreateObject(name, parent);
  RectTransform* rt = RectOf(go);
  rt->StretchToParent();
  // On stretched anchors sizeDelta is added to the parent's size, so the rim's 4 shows 2 units on
  // each side.
  rt->sizeDelta = grow;
  rt->anchoredPosition = offset;
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->type = Image::Type::Sliced;
  img->color = c;
  return img;
}

}  // namespace

GameObject* MakePanel(GameObject* parent, Vec2 size, Color fill) {
  GameObject* panel = Child(parent, "Panel", size);
  // Shadow, rim and body are the panel's first children, so any content added later draws on top.
  StretchedImage(panel, "Shadow", Style::RoundedSprite(), Style::Shadow, {}, Style::ShadowOffset)->raycastTarget = false;
  StretchedImage(panel, "Rim", Style::RoundedSprite(), Style::PanelRim, {Style::RimWidth * 2, Style::RimWidth * 2}, {})
      ->raycastTarget = false;
  StretchedImage(panel, "Body", Style::RoundedSprite(), fill, {}, {});
  return panel;
}

Button* MakeButton(GameObject* parent, const std::string& label, Color accent, Vec2 size) {
  // Both sides are raised to the 88-unit touch minimum, and the pill is then made from the raised
  // height, so a 40-high request gets a radius of 44.
  GameObject* go = Child(parent, "Button", {std::max(size.x, Style::MinTouch), std::max(size.y, Style::MinTouch)});
  Image* img = go->AddComponent<Image>();
  img->sprite = Style::PillSprite(RectOf(go)->sizeDelta.y);
  img->type = Image::Type::Sliced;
  img->color = accent;
  Button* b = go->AddComponent<Button>();
  b->targetGraphic = Ref<Graphic>(img);
  Text* t = MakeText(go, label, Style::ButtonSize, Style::TextOnDark);
  t->gameObject()->name = "Label";
  t->bold = true;
  t->bestFit = true;
  t->maxSize = Style::ButtonSize;
  t->minSize = Style::SmallSize;
  // Replaces the fixed-height strip that MakeText set up; the -32 then leaves 16 units free at
  // each end, so a 320 button gives its label 288.
  RectOf(t)->StretchToParent();
  RectOf(t)->sizeDelta = {-32, 0};
  return b;
}

Button* MakeIconButton(GameObject* parent, SpritePtr icon, Color accent, float diameter) {
  float d = std::max(diameter, Style::MinTouch);
  GameObject* go = Child(parent, "IconButton", {d, d});
  Image* img = go->AddComponent<Image>();
  img->sprite = Style::CircleSprite();
  img->color = accent;
  Button* b = go->AddComponent<Button>();
  b->targetGraphic = Ref<Graphic>(img);
  GameObject* ic = Child(go, "Icon", {d * 0.55f, d * 0.55f});
  Image* iconImg = ic->AddComponent<Image>();
  iconImg->sprite = std::move(icon);
  iconImg->preserveAspect = true;
  // Lets touches pass the icon to the round image behind it, which is the button's target graphic.
  iconImg->raycastTarget = false;
  return b;
}

Text* MakeLabel(GameObject* parent, const std::string& text, Vec2 position, Vec2 size, float fontSize, Color colour,
                bool bold, TextAlign align) {
  GameObject* go = CreateObject("Label", parent);
  RectTransform* rt = RectOf(go);
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = colour;
  t->bold = bold;
  t->alignment = align;
  t->bestFit = true;
  t->maxSize = fontSize;
  // FittedSize rounds this down to whole units: a 26 label has a minimum of 15.6, hence 15.
  t->minSize = fontSize * 0.6f;
  return t;
}

Text* MakeText(GameObject* parent, const std::string& text, float size, Color colour) {
  GameObject* go = CreateObject("Text", parent);
  RectTransform* rt = RectOf(go);
  rt->anchorMin = {0, 0.5f};
  rt->anchorMax = {1, 0.5f};
  // Full parent width, but a height of 1.5 times the type size: 26 gives a strip 39 high around
  // the parent's middle.
  rt->sizeDelta = {0, size * 1.5f};
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = colour;
  t->bold = size >= Style::ButtonSize;
  return t;
}

GameObject* MakeGradientBackground(GameObject* parent, Color top, Color bottom) {
  GameObject* go = CreateObject("Background", parent);
  RectOf(go)->StretchToParent();
  auto* g = go->AddComponent<GradientGraphic>();
  g->top = top;
  g->bottom = bottom;
  return go;
}

Image* MakeModalBackdrop(GameObject* parent) {
  GameObject* go = CreateObject("Backdrop", parent);
  RectOf(go)->StretchToParent();
  Image* img = go->AddComponent<Image>();
  img->color = Style::Backdrop;
  img->raycastTarget = true;
  return img;
}

}  // namespace UI

}  // namespace twelve
