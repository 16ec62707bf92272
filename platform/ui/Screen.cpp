// Screen size, safe area and the coordinate flip between scene and back-end pixels.
#include "platform/ui/Screen.h"

#include "platform/gfx/Graphics.h"

namespace twelve {

namespace {
int overrideW = 0, overrideH = 0;
Rect safe{};
}  // namespace

void Screen::SetKeepAwake(bool keepAwake) { Graphics::SetScreenSaver(!keepAwake); }

int Screen::width() {
  if (overrideW > 0) return overrideW;
  return Graphics::IsInitialised() ? Graphics::ScreenWidth() : 720;
}

int Screen::height() {
  if (overrideH > 0) return overrideH;
  return Graphics::IsInitialised() ? Graphics::ScreenHeight() : 1280;
}

void Screen::SetSizeOverride(int w, int h) {
  overrideW = w > 0 && h > 0 ? w : 0;
  overrideH = w > 0 && h > 0 ? h : 0;
}

Rect Screen::safeArea() {
  Rect full{0, 0, static_cast<float>(width()), static_cast<float>(height())};
  if (safe.width <= 0 || safe.height <= 0) return full;
  // Keep it inside the screen, so a stale area from a larger window cannot push layouts off screen.
  float x0 = std::max(safe.x, 0.0f), y0 = std::max(safe.y, 0.0f);
  float x1 = std::min(safe.x + safe.width, full.width), y1 = std::min(safe.y + safe.height, full.height);
  if (x1 <= x0 || y1 <= y0) return full;
  return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(Rect area) { safe = area; }

Vec2 Screen::ToGraphics(Vec2 p) { return {p.x, static_cast<float>(height()) - p.y}; }
Vec2 Screen::FromGraphics(Vec2 p) { return {p.x, static_cast<float>(height()) - p.y}; }

Rect Screen::ToGraphics(Rect r) {
  return {r.x, static_cast<float>(height()) - (r.y + r.height), r.width, r.height};
}

}  // namespace twelve
