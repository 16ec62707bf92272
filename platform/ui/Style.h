// The one look of the app: palette, corner radius, type sizes, and the builders every screen uses for
// panels, buttons, text, backgrounds and modal backdrops, so the twelve games read as one app.
#pragma once

#include <string>

#include "platform/gfx/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace twelve {

class Button;
class Image;
class Text;

namespace Style {

constexpr Color Rgb(unsigned hex, float alpha = 1) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// Backgrounds (the home gradient; each screen may pick its own pair).
inline constexpr Color BackgroundTop = Rgb(0x1E1B4B);
inline constexpr Color BackgroundBottom = Rgb(0x4C1D95);
// Text.
inline constexpr Color TextOnDark = Rgb(0xFFFFFF);
inline constexpr Color TextOnDarkSoft = Rgb(0xE0E7FF);
inline constexpr Color TextOnLight = Rgb(0x1F2937);
// States.
inline constexpr Color Success = Rgb(0x22C55E);
inline constexpr Color Warning = Rgb(0xF59E0B);
inline constexpr Color Danger = Rgb(0xEF4444);
inline constexpr float DisabledAlpha = 0.4f;
// Surfaces.
inline constexpr Color PanelFill = Rgb(0xF8FAFC);
inline constexpr Color PanelRim = Rgb(0xFFFFFF, 0.6f);
inline constexpr Color Shadow = Rgb(0x000000, 0.3f);
inline constexpr Color Backdrop = Rgb(0x000000, 0.7f);
inline constexpr Vec2 ShadowOffset{0, -8};
inline constexpr float RimWidth = 2;
inline constexpr float CornerRadius = 24;
// Type sizes in reference pixels.
inline constexpr float TitleSize = 56;
inline constexpr float HeaderSize = 40;
inline constexpr float ButtonSize = 32;
inline constexpr float BodySize = 26;
inline constexpr float SmallSize = 20;
// The smallest touch target.
inline constexpr float MinTouch = 88;
// The strip at the bottom of every screen where the banner ad goes: controls stay above it.
inline constexpr float BannerSpace = 115;

// The accent of a game by id: 0 tic-tac-toe, 1 water sort, 2 air hockey, 3 hexa fall, 4 pool, 5 chess,
// 6 knife thrower, 7 block puzzle, 8 dice merge, 9 tile match, 10 ludo, 11 carrom. Unknown ids get a
// neutral violet.
Color GameAccent(int gameId);

// Shapes, shared so every panel and button uses the same textures.
SpritePtr RoundedSprite();
SpritePtr PillSprite(float height);
SpritePtr CircleSprite();

}  // namespace Style

namespace UI {

// A card: a rounded rect with a soft shadow under it and a light rim. Content goes under the returned
// object (it draws above the card). Centred in the parent at the given size.
GameObject* MakePanel(GameObject* parent, Vec2 size, Color fill = Style::PanelFill);
// A pill button in the accent colour with a white bold label.
Button* MakeButton(GameObject* parent, const std::string& label, Color accent, Vec2 size = {320, 96});
// A round button showing an icon sprite (settings, back, sound).
Button* MakeIconButton(GameObject* parent, SpritePtr icon, Color accent, float diameter = Style::MinTouch);
// A label of the given size and colour, centred in a rect that fits the parent's width.
Text* MakeText(GameObject* parent, const std::string& text, float size = Style::BodySize,
               Color colour = Style::TextOnDark);
// A label in a box of `size` at `position` from the parent's centre; text too long for the box shrinks
// down to 60 % of `fontSize`.
Text* MakeLabel(GameObject* parent, const std::string& text, Vec2 position, Vec2 size, float fontSize,
                Color colour = Style::TextOnDark, bool bold = false, TextAlign align = TextAlign::MiddleCenter);
// A full-screen vertical gradient, stretched over the parent; add it first so it draws behind.
GameObject* MakeGradientBackground(GameObject* parent, Color top = Style::BackgroundTop,
                                   Color bottom = Style::BackgroundBottom);
// A full-screen 70 % black layer that takes every touch behind a popup.
Image* MakeModalBackdrop(GameObject* parent);

}  // namespace UI

}  // namespace twelve
