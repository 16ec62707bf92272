// The drawing back end's process-wide state, shared by the gfx source files only.
#pragma once

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/gfx/Graphics.h"

namespace twelve::gfx {

struct GraphicsState {
  bool initialised = false;
  bool headless = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // the headless target
  bool vsync = true;               // what the window's renderer was last asked for
  int width = 720, height = 1280;
  unsigned generation = 0;         // bumped at every Init and Shutdown; textures of older ones are stale

  // Clip stack in pixels; `clipEmpty` when the nested intersection is empty (nothing may draw).
  std::vector<SDL_Rect> clips;
  bool clipEmpty = false;

  // Texture caches by key, and the image paths already reported missing.
  std::unordered_map<std::string, TexturePtr> images;
  std::unordered_set<std::string> missing;
  std::unordered_map<std::string, TexturePtr> shapes;

  // Rendered texts, least recently used first.
  struct TextEntry { std::string key; TexturePtr texture; };
  std::list<TextEntry> textOrder;
  std::unordered_map<std::string, std::list<TextEntry>::iterator> texts;

  // Scratch buffers for geometry so the draw path does not allocate.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<SDL_Vertex> clipped;  // triangles cut to the guard band before they reach SDL
};

GraphicsState& G();

// Font faces: 0 regular, 1 bold, 2 mono, 3 mono bold. Null (logged once) when the font cannot open.
TTF_Font* Font(int face, int pixelSize);
void CloseFonts();
// Creates a texture from a surface (not freed), with alpha blending; null on failure.
TexturePtr MakeTexture(SDL_Surface* surface);
void ClearTextCache();

// The headless fast path: draws straight into the target surface. Each returns false when it cannot
// take the draw (not headless, no pixel copy, not a parallelogram), and the caller uses SDL instead.
bool SoftDrawQuad(const Texture& texture, const Vec2 corners[4], Rect source, SDL_Color tint);
bool SoftFillRect(Rect rect, SDL_Color color);
// Triangles (three indices each) with per-vertex colours, optionally textured (uv in 0..1).
bool SoftTriangles(const Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount);

// Float to int pixel conversions that stay defined for NaN and far-off values (a stray transform must
// not turn into undefined behaviour on the draw path).
inline float PixelRange(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -16777216.0f, 16777216.0f); }
inline int PixelFloor(float v) { return static_cast<int>(std::floor(PixelRange(v))); }
inline int PixelCeil(float v) { return static_cast<int>(std::ceil(PixelRange(v))); }
inline int PixelRound(float v) { return static_cast<int>(std::lround(PixelRange(v))); }

inline SDL_Color ToSdl(Color c) {
  auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

}  // namespace twelve::gfx
