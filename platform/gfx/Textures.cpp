// Texture sources of the back end: image files (SVG rasterised at the asked size), generated
// anti-aliased shapes drawn white, font glyphs, and the font faces themselves.
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/detail/GraphicsState.h"

namespace twelve {

using gfx::G;

namespace gfx {

namespace {
std::map<int, TTF_Font*>& Fonts() {
  static auto* fonts = new std::map<int, TTF_Font*>;  // never destroyed (see G())
  return *fonts;
}
// The order must match the face numbers passed to Font(): add 1 for bold and 2 for mono.
const char* const kFontFiles[4] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"};
}  // namespace

TTF_Font* Font(int face, int pixelSize) {
  face = std::clamp(face, 0, 3);
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Sizes end at 512, so a factor of 1000 keeps faces apart: face 2 at 48 pixels is key 2048. The
  // clamps above have to come first for this to hold.
  int key = face * 1000 + pixelSize;
  auto& fonts = Fonts();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  // A failure is remembered as null, here and below, so the same face and size is not tried again
  // until CloseFonts() empties the map.
  if (!TTF_WasInit() && TTF_Init() != 0) return fonts[key] = nullptr;
  TTF_Font* f = TTF_OpenFont(kFontFiles[face], pixelSize);
  if (!f) Log::Error(Log::Cat("Font ", kFontFiles[face], " cannot open: ", TTF_GetError()));
  return fonts[key] = f;
}

// Pointers handed out by Font() dangle after this; the emptied map makes the next Font() call open
// the file anew.
void CloseFonts() {
  for (auto& [key, f] : Fonts())
    if (f) TTF_CloseFont(f);
  Fonts().clear();
}

// The surface stays the caller's to free, and null is accepted, so a failed render can be passed
// straight in.
TexturePtr MakeTexture(SDL_Surface* surface) {
  auto& g = G();
  if (!g.renderer || !surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(g.renderer, surface);
  if (!t) {
    Log::Error(Log::Cat("Texture creation failed: ", SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(t, surface->w, surface->h);
  if (g.surface) {
    // The kept pixels have a clear margin one pixel wide on each side, so the picture's own origin
    // is at (1, 1) in them.
    SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, surface->w + 2, surface->h + 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (padded) {
      SDL_FillRect(padded, nullptr, 0);
      SDL_Rect inner{1, 1, surface->w, surface->h};
      // Blending onto the clear surface would multiply the colours by their alpha, so the pixels
      // are copied as they are. The mode stays changed on the caller's surface.
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface, nullptr, padded, &inner);
      texture->KeepPixels(padded);
    }
  }
  return texture;
}

}  // namespace gfx

namespace {

// Only s is lowered, so the suffix must be given in lower case.
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// A white image whose alpha is the coverage fn(x, y) gives at each pixel centre.
template <class Coverage>
TexturePtr Rasterise(const std::string& key, int w, int h, Coverage coverage) {
  auto& g = G();
  if (!g.renderer) return nullptr;
  // A hit returns without calling coverage, so the key has to hold everything the shape depends
  // on, size included.
  if (auto it = g.shapes.find(key); it != g.shapes.end()) return it->second;
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface row may be longer than w * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      float a = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      // Alpha goes in the top byte over constant white, so a tint gives the exact colour and edges
      // do not darken. Coverage 0.5 becomes alpha 128.
      row[x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0x00FFFFFFu;
    }
  }
  TexturePtr t = gfx::MakeTexture(s);
  SDL_FreeSurface(s);
  g.shapes[key] = t;
  return t;
}

// Signed distance to the outline: negative inside, zero on the edge, positive outside. The centre
// of a 100 by 50 box with radius 10 has qx = -40 and qy = -15, which gives -15 - 10 = -25, the
// distance to the nearest side.
float RoundedBoxDistance(float x, float y, float w, float h, float r) {
  float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  // Clamping t keeps the nearest point on the segment rather than on its endless line. When both
  // ends coincide t is 0, which avoids dividing by zero.
  float t = len2 > 0 ? Mathf::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0;
  return Vec2::Distance(p, a + ab * t);
}

}  // namespace

namespace Graphics {

TexturePtr LoadImage(const std::string& assetPath, int width, int height) {
  auto& g = G();
  if (!g.renderer) return nullptr;
  bool svg = EndsWith(assetPath, ".svg");
  if (!svg) width = height = 0;  // bitmaps load at their own size and scale when drawn
  std::string key = assetPath + '#' + std::to_string(width) + 'x' + std::to_string(height);
  if (auto it = g.images.find(key); it != g.images.end()) return it->second;
  // Failures are kept by path, not by size, so a bad file is logged once instead of on each draw.
  // Sizes loaded earlier are still found above.
  if (g.missing.count(assetPath)) return nullptr;
  std::string file = AssetFilePath(assetPath);
  SDL_Surface* s = nullptr;
  if (svg && (width > 0 || height > 0)) {
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
      s = IMG_LoadSizedSVG_RW(rw, width, height);
      // The SVG loader leaves the stream open, so it is closed here whether or not the load
      // worked.
      SDL_RWclose(rw);
    }
  } else {
    s = IMG_Load(file.c_str());
  }
  if (!s) {
    Log::Error(Log::Cat("Image ", assetPath, " cannot load (", file, "): ", IMG_GetError()));
    g.missing.insert(assetPath);
    return nullptr;
  }
  TexturePtr t = gfx::MakeTexture(s);
  SDL_FreeSurface(s);
  g.images[key] = t;
  return t;
}

TexturePtr Circle(int d) {
  float r = d / 2.0f;
  return Rasterise("circle" + std::to_string(d), d, d, [r](float x, float y) {
    // The half pixel centres a ramp one pixel wide on the edge: with r = 32, coverage is 1 at
    // distance 31.5, 0.5 at 32 and 0 at 32.5.
    return r - std::hypot(x - r, y - r) + 0.5f;
  });
}

TexturePtr Ring(int d, float thicknessFraction) {
  // The thickness is a share of the radius: d = 100 with 0.2 gives r = 50 and inner = 40.
  float r = d / 2.0f, inner = r * (1 - Mathf::Clamp01(thicknessFraction));
  return Rasterise("ring" + std::to_string(d) + "/" + std::to_string(thicknessFraction), d, d,
                   [r, inner](float x, float y) {
                     float dist = std::hypot(x - r, y - r);
                     // The smaller of the outer and inner edge coverage wins, so both edges are
                     // smoothed alike.
                     return std::min(r - dist + 0.5f, dist - inner + 0.5f);
                   });
}

TexturePtr RoundedRect(int w, int h, int radius) {
  float r = std::clamp(static_cast<float>(radius), 0.0f, std::min(w, h) / 2.0f);
  return Rasterise(Log::Cat("rrect", w, 'x', h, 'r', radius), w, h, [w, h, r](float x, float y) {
    return 0.5f - RoundedBoxDistance(x, y, static_cast<float>(w), static_cast<float>(h), r);
  });
}

TexturePtr Polygon(const std::vector<Vec2>& points, int w, int h) {
  if (points.size() < 3) return nullptr;
  std::string key = Log::Cat("poly", w, 'x', h);
  // The points are part of the key, so two outlines of equal size do not share a texture.
  for (Vec2 p : points) key += Log::Cat(':', p.x, ',', p.y);
  return Rasterise(key, w, h, [&points](float x, float y) {
    Vec2 p{x, y};
    bool inside = false;
    float best = 1e9f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      Vec2 a = points[i], b = points[j];
      // Even-odd test: each edge crossed to the right of the pixel flips inside. The first
      // condition holds only when the ends differ in y, so the division is never by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      best = std::min(best, SegmentDistance(p, a, b));
    }
    // best has no sign, so inside decides which way the ramp runs; both forms meet at 0.5 on the
    // outline.
    return inside ? 0.5f + best : 0.5f - best;
  });
}

TexturePtr Glyph(const std::string& utf8, int pixelSize, bool bold) {
  auto& g = G();
  if (!g.renderer || utf8.empty()) return nullptr;
  // Glyphs share the shapes map with the generated shapes, and the prefix keeps their keys apart.
  std::string key = Log::Cat("glyph", pixelSize, bold ? "b:" : ":", utf8);
  if (auto it = g.shapes.find(key); it != g.shapes.end()) return it->second;
  TTF_Font* f = gfx::Font(bold ? 1 : 0, pixelSize);
  if (!f) return nullptr;
  // Rendered white like the shapes, so the colour comes from the tint at draw time.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  TexturePtr t = gfx::MakeTexture(s);
  SDL_FreeSurface(s);
  g.shapes[key] = t;
  return t;
}

}  // namespace Graphics

}  // namespace twelve
