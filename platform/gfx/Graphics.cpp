// Window and headless set-up, frames, clipping, the primitive draws and read-back.
#include "platform/gfx/Graphics.h"

#include <cstdlib>

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/gfx/detail/GraphicsState.h"

namespace twelve {

namespace gfx {
// Built on first use, so it can be called during static initialisation. Init and Shutdown reset
// its fields rather than replace the object, so a held reference stays good across them.
GraphicsState& G() {
  // Never destroyed: objects torn down at exit may still release textures through it.
  static GraphicsState* state = new GraphicsState;
  return *state;
}
}  // namespace gfx

using gfx::G;
using gfx::ToSdl;

// Stamps the texture with the current generation, which valid() later compares to tell whether its
// renderer is still the live one.
Texture::Texture(SDL_Texture* t, int w, int h) : handle_(t), width_(w), height_(h), generation_(G().generation) {}

Texture::~Texture() {
  // A texture that outlived its renderer was freed with it.
  if (handle_ && valid()) SDL_DestroyTexture(handle_);
  // The pixel copy is a plain surface that belongs to no renderer, so it is freed whether or not
  // the texture is still valid.
  if (pixels_) SDL_FreeSurface(pixels_);
}

// Both halves matter: Shutdown clears `initialised`, and after a new Init the generation differs,
// so an old handle is never taken for one of the new renderer's.
bool Texture::valid() const { return G().initialised && generation_ == G().generation; }

namespace {

// The portrait reference shape, scaled down to fit the usable screen.
void FitWindowSize(int& w, int& h) {
  // Works on w and h in place and leaves them alone when the display cannot be queried. One scale
  // serves both, keeping the shape: 720x1280 on a usable 1920x800 gives min(1, 2.53, 0.5625), so
  // 405x720. The lower bounds of 90 and 160 win over the fit on a tiny screen.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  float scale = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.9f / h});
  w = std::max(90, static_cast<int>(w * scale));
  h = std::max(160, static_cast<int>(h * scale));
}

// Each failure undoes the steps before it, because Init then leaves `initialised` false and
// Shutdown would return without releasing anything.
bool CreateWindowRenderer(const GraphicsOptions& o) {
  auto& g = G();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(Log::Cat("Graphics: no video: ", SDL_GetError()));
    return false;
  }
  int w = o.width, h = o.height;
  FitWindowSize(w, h);
  g.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!g.window) {
    Log::Error(Log::Cat("Graphics: cannot open a window: ", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Records what was requested above, so that SetVSync can tell a change from a repeat.
  g.vsync = true;
  if (!g.renderer) {
    Log::Warning(Log::Cat("Graphics: no accelerated renderer (", SDL_GetError(), "), using software"));
    g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!g.renderer) {
    Log::Error(Log::Cat("Graphics: cannot create a renderer: ", SDL_GetError()));
    SDL_DestroyWindow(g.window);
    g.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

// The renderer draws straight into g.surface, so the surface must outlive it; Shutdown destroys
// them in that order. The video subsystem is not started here.
bool CreateHeadlessRenderer(const GraphicsOptions& o) {
  auto& g = G();
  // XRGB output matches what a software window shows, pixel for pixel.
  g.surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_RGB888);
  if (g.surface) g.renderer = SDL_CreateSoftwareRenderer(g.surface);
  if (!g.renderer) {
    Log::Error(Log::Cat("Graphics: cannot create the headless renderer: ", SDL_GetError()));
    if (g.surface) SDL_FreeSurface(g.surface);
    g.surface = nullptr;
    return false;
  }
  return true;
}

// Brings SDL's clip and clipEmpty in line with the top of the clip stack, so it must run after
// every change to that stack. For an empty rectangle SDL keeps its previous clip and CanDraw
// blocks the draws instead.
void ApplyClip() {
  auto& g = G();
  g.clipEmpty = false;
  if (g.clips.empty()) {
    SDL_RenderSetClipRect(g.renderer, nullptr);
    return;
  }
  const SDL_Rect& r = g.clips.back();
  if (r.w <= 0 || r.h <= 0) {
    g.clipEmpty = true;  // SDL reads an empty rectangle as "no clipping"
    return;
  }
  SDL_RenderSetClipRect(g.renderer, &r);
}

bool CanDraw() { return G().renderer && !G().clipEmpty; }

// NaN becomes 0 and infinities land on the bounds. Left as they were, subtracting two infinities
// in Lerp would give NaN positions.
SDL_Vertex MakeVertex(Vec2 p, SDL_Color c, Vec2 uv = {}) {
  // Bounded so the cut to the guard band below stays in finite numbers.
  auto bound = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1e15f, 1e15f); };
  return SDL_Vertex{SDL_FPoint{bound(p.x), bound(p.y)}, c, SDL_FPoint{uv.x, uv.y}};
}

// Blends every vertex attribute at fraction t from a to b. Byte channels are subtracted as ints,
// so falling values work: 200 to 100 at t = 0.25 gives 175.
SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mixByte = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return SDL_Vertex{SDL_FPoint{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                    SDL_Color{mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g),
                              mixByte(a.color.b, b.color.b), mixByte(a.color.a, b.color.a)},
                    SDL_FPoint{mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Hands triangles to SDL. Its software rasteriser overflows on vertices far off screen and writes outside
// the frame, so a triangle reaching past a guard band one screen wide round the screen is first cut to
// that band, texture coordinates and colours following the cut; what lies inside draws unchanged.
void RenderTriangles(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
  auto& g = G();
  // For a 720x1280 screen the band runs from -720 to 1440 in x and from -1280 to 2560 in y. If
  // every vertex is inside, the arrays go to SDL as they are.
  const float x0 = -static_cast<float>(g.width), y0 = -static_cast<float>(g.height);
  const float x1 = 2.0f * g.width, y1 = 2.0f * g.height;
  bool inside = true;
  for (int i = 0; i < count && inside; ++i)
    inside = v[i].position.x >= x0 && v[i].position.x <= x1 && v[i].position.y >= y0 && v[i].position.y <= y1;
  if (inside) {
    SDL_RenderGeometry(g.renderer, texture, v, count, indices, indexCount);
    return;
  }
  // Each edge of the band in turn keeps the side where `Distance` is not negative (Sutherland-Hodgman).
  struct Edge {
    bool x;
    float at, sign;
  };
  // `sign` turns each edge so that inside is positive. Against x1 = 1440, a point at x = 1000 has
  // distance 440 and one at 2000 has -560.
  const Edge edges[4] = {{true, x0, 1}, {true, x1, -1}, {false, y0, 1}, {false, y1, -1}};
  auto distance = [](const Edge& e, const SDL_Vertex& p) { return ((e.x ? p.position.x : p.position.y) - e.at) * e.sign; };
  // Output goes to its own buffer because `v` may point into g.vertices, which the callers fill.
  g.clipped.clear();
  const int triangles = (indices ? indexCount : count) / 3;
  std::vector<SDL_Vertex> poly, next;
  for (int t = 0; t < triangles; ++t) {
    poly.clear();
    // Without indices, each three consecutive vertices form a triangle.
    for (int k = 0; k < 3; ++k) poly.push_back(v[indices ? indices[3 * t + k] : 3 * t + k]);
    for (const Edge& e : edges) {
      next.clear();
      for (size_t i = 0; i < poly.size(); ++i) {
        const SDL_Vertex& a = poly[i];
        const SDL_Vertex& b = poly[(i + 1) % poly.size()];
        float da = distance(e, a), db = distance(e, b);
        if (da >= 0) next.push_back(a);
        // The edge is crossed only when the signs differ, so da - db cannot be zero. With
        // distances 440 and -560, t is 0.44 and the new vertex lies at 1000 + 0.44 * 1000 = 1440,
        // on the band's edge.
        if ((da < 0) != (db < 0)) next.push_back(Lerp(a, b, da / (da - db)));
      }
      poly.swap(next);
      if (poly.size() < 3) break;
    }
    // A triangle cut by straight edges stays convex, so a fan from its first vertex covers it. A
    // polygon that was cut away entirely adds nothing.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
      g.clipped.push_back(poly[0]);
      g.clipped.push_back(poly[i]);
      g.clipped.push_back(poly[i + 1]);
    }
  }
  if (!g.clipped.empty())
    SDL_RenderGeometry(g.renderer, texture, g.clipped.data(), static_cast<int>(g.clipped.size()), nullptr, 0);
}

// Triangulates as a fan from point 0, so four points give 0,1,2 and 0,2,3. The shared vertex and
// index buffers are refilled on each call and hold nothing between draws.
void FillConvex(const Vec2* points, int n, Color color) {
  if (n < 3 || !CanDraw()) return;
  auto& g = G();
  SDL_Color c = ToSdl(color);
  g.vertices.clear();
  g.indices.clear();
  for (int i = 0; i < n; ++i) g.vertices.push_back(MakeVertex(points[i], c));
  for (int i = 1; i + 1 < n; ++i) {
    g.indices.push_back(0);
    g.indices.push_back(i);
    g.indices.push_back(i + 1);
  }
  // The software path gets the first try; a true result means the draw is done and SDL is skipped.
  if (gfx::SoftTriangles(nullptr, g.vertices.data(), n, g.indices.data(), static_cast<int>(g.indices.size()))) return;
  RenderTriangles(nullptr, g.vertices.data(), n, g.indices.data(), static_cast<int>(g.indices.size()));
}

}  // namespace

namespace Graphics {

bool Init(const GraphicsOptions& options) {
  // A second Init starts over: the old renderer, caches and window go first, and textures made
  // with them become stale.
  if (G().initialised) Shutdown();
  auto& g = G();
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Missing font support is only a warning, so shapes and images still work without it.
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Warning(Log::Cat("Graphics: fonts unavailable: ", TTF_GetError()));
  IMG_Init(IMG_INIT_PNG);
  g.headless = options.headless;
  bool ok = options.headless ? CreateHeadlessRenderer(options) : CreateWindowRenderer(options);
  if (!ok) return false;
  // Without blend mode SDL's plain fills would overwrite the target instead of honouring the
  // colour's alpha.
  SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
  ++g.generation;
  g.initialised = true;
  // Replaces the requested size with the renderer's real output size, which can differ after
  // fitting or on a high-density display.
  OnResize();
  return true;
}

void Shutdown() {
  auto& g = G();
  if (!g.initialised) return;
  // The caches go while the generation still matches, so a texture whose last holder was a cache
  // is destroyed properly by its destructor, before the renderer goes.
  g.images.clear();
  g.missing.clear();
  g.shapes.clear();
  gfx::ClearTextCache();
  g.clips.clear();
  g.clipEmpty = false;
  // Textures still held by sprites become stale here; SDL frees them with the renderer.
  ++g.generation;
  g.initialised = false;
  // The renderer goes before the surface or window it draws to.
  SDL_DestroyRenderer(g.renderer);
  g.renderer = nullptr;
  if (g.surface) SDL_FreeSurface(g.surface);
  g.surface = nullptr;
  if (g.window) {
    SDL_DestroyWindow(g.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  g.window = nullptr;
  gfx::CloseFonts();
  // Back to the reference size that is reported while no back end is running.
  g.width = 720;
  g.height = 1280;
}

bool IsInitialised() { return G().initialised; }
bool IsHeadless() { return G().headless; }

void SetScreenSaver(bool enabled) {
  if (!G().initialised || G().headless) return;
  if (enabled) SDL_EnableScreenSaver();
  else SDL_DisableScreenSaver();
}
int ScreenWidth() { return G().width; }
int ScreenHeight() { return G().height; }

void OnResize() {
  auto& g = G();
  if (!g.renderer) return;
  int w = 0, h = 0;
  // A failed query or a zero size keeps the last good one, so the size never drops to zero.
  if (SDL_GetRendererOutputSize(g.renderer, &w, &h) == 0 && w > 0 && h > 0) {
    g.width = w;
    g.height = h;
  }
}

void BeginFrame(Color clear) {
  auto& g = G();
  if (!g.renderer) return;
  // Clips left over from an unbalanced PushClip do not carry into the new frame. The clear
  // colour's alpha is ignored and the frame starts opaque.
  g.clips.clear();
  ApplyClip();
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(g.renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(g.renderer);
}

void SetVSync(bool on) {
  auto& g = G();
  if (!g.renderer || !g.window || g.vsync == on) return;
  // Stored before the call, so repeating the same request returns early and a refusal is logged
  // once rather than every frame.
  g.vsync = on;
  if (SDL_RenderSetVSync(g.renderer, on ? 1 : 0) != 0)
    Log::Warning(Log::Cat("Graphics: cannot switch vertical sync: ", SDL_GetError()));
}

void EndFrame() {
  auto& g = G();
  if (g.renderer && g.window) SDL_RenderPresent(g.renderer);
}

void DrawQuad(const Texture& texture, const Vec2 corners[4], Rect source, Color tint) {
  if (!CanDraw() || !texture.valid() || tint.a <= 0) return;
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return;  // a broken transform draws nothing
  auto& g = G();
  // An empty source such as `{}` stands for the whole texture.
  if (source.width <= 0 || source.height <= 0)
    source = {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  SDL_Color c = ToSdl(tint);
  if (gfx::SoftDrawQuad(texture, corners, source, c)) return;
  SDL_Texture* t = texture.handle();
  const float eps = 0.01f;
  // True when the corners form an axis-aligned rectangle in the usual order, within a hundredth of
  // a pixel. A mirrored quad fails the last two tests, and one turned by 90 degrees fails the
  // first.
  bool upright = std::fabs(corners[0].y - corners[1].y) < eps && std::fabs(corners[1].x - corners[2].x) < eps &&
                 std::fabs(corners[2].y - corners[3].y) < eps && std::fabs(corners[3].x - corners[0].x) < eps &&
                 corners[1].x > corners[0].x && corners[3].y > corners[0].y;
  // SDL may scale a copy through a buffer the size of the whole destination, so copies reaching far
  // past the screen go as triangles instead.
  float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
  upright = upright && corners[0].x > -W && corners[0].y > -H && corners[2].x < 2 * W && corners[2].y < 2 * H;
  if (upright) {
    // The fast path: a plain (scaled) copy, which software rendering blits directly.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // The source snaps to whole texels because SDL takes integers here, while the destination
    // keeps its fractions.
    SDL_Rect src{gfx::PixelRound(source.x), gfx::PixelRound(source.y),
                 gfx::PixelRound(source.width), gfx::PixelRound(source.height)};
    SDL_FRect dst{corners[0].x, corners[0].y, corners[1].x - corners[0].x, corners[3].y - corners[0].y};
    SDL_RenderCopyF(g.renderer, t, &src, &dst);
    return;
  }
  // Rotated or mirrored: two textured triangles (far cheaper than a rotated copy in software).
  SDL_SetTextureColorMod(t, 255, 255, 255);
  // Colour and alpha modulation stay set on a texture after a fast-path copy. The tint travels in
  // the vertices here, so a leftover value would be multiplied in as well.
  SDL_SetTextureAlphaMod(t, 255);
  float iw = 1.0f / texture.width(), ih = 1.0f / texture.height();
  // Texel positions become fractions of the texture: in one 100 wide, a source at x = 25 with
  // width 50 gives u0 = 0.25 and u1 = 0.75.
  float u0 = source.x * iw, v0 = source.y * ih, u1 = (source.x + source.width) * iw,
        v1 = (source.y + source.height) * ih;
  SDL_Vertex v[4] = {MakeVertex(corners[0], c, {u0, v0}), MakeVertex(corners[1], c, {u1, v0}),
                     MakeVertex(corners[2], c, {u1, v1}), MakeVertex(corners[3], c, {u0, v1})};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (gfx::SoftTriangles(&texture, v, 4, kQuad, 6)) return;
  RenderTriangles(t, v, 4, kQuad, 6);
}

// The first point is the centre of the fan, so a shape that is not convex must be listed from a
// point that sees all the others.
void FillPolygon(const std::vector<Vec2>& points, Color color) {
  FillConvex(points.data(), static_cast<int>(points.size()), color);
}

void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (!CanDraw() || vertices.empty()) return;
  if (texture && !texture->valid()) return;
  auto& g = G();
  g.vertices.clear();
  for (const Vertex& v : vertices) g.vertices.push_back(MakeVertex(v.position, ToSdl(v.color), v.uv));
  SDL_Texture* t = texture ? texture->handle() : nullptr;
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  int n = static_cast<int>(g.vertices.size());
  // Checked before either drawing path reads the vertices through these indices. One bad index
  // drops the whole call, not just its triangle.
  for (int i : indices)
    if (i < 0 || i >= n) {
      Log::Error("DrawGeometry: index out of range");
      return;
    }
  const int* idx = indices.empty() ? nullptr : indices.data();
  if (gfx::SoftTriangles(texture, g.vertices.data(), n, idx, static_cast<int>(indices.size()))) return;
  RenderTriangles(t, g.vertices.data(), n, idx, static_cast<int>(indices.size()));
}

void DrawLine(Vec2 a, Vec2 b, float width, Color color) {
  // Widens the segment by half the width on each side along its perpendicular. From (0,0) to
  // (10,0) with width 4, n is (0,2) and the quad spans y from -2 to 2. Ends are square with no
  // caps, and widths under one pixel draw as one.
  Vec2 d = (b - a).Normalized();
  if (d.SqrLength() == 0) return;
  Vec2 n = Vec2{-d.y, d.x} * (std::max(width, 1.0f) * 0.5f);
  Vec2 quad[4] = {a + n, b + n, b - n, a - n};
  FillConvex(quad, 4, color);
}

void FillRect(Rect r, Color color) {
  if (!CanDraw() || color.a <= 0) return;
  SDL_Color c = ToSdl(color);
  if (gfx::SoftFillRect(r, c)) return;
  SDL_SetRenderDrawColor(G().renderer, c.r, c.g, c.b, c.a);
  SDL_FRect f{r.x, r.y, r.width, r.height};
  SDL_RenderFillRectF(G().renderer, &f);
}

void PushClip(Rect r) {
  auto& g = G();
  // Edges round outwards so partly covered pixels stay visible: x = 10.4 with width 5.2 becomes 10
  // to 16.
  int x0 = gfx::PixelFloor(r.x), y0 = gfx::PixelFloor(r.y);
  int x1 = gfx::PixelCeil(r.x + r.width), y1 = gfx::PixelCeil(r.y + r.height);
  if (!g.clips.empty()) {
    const SDL_Rect& p = g.clips.back();
    x0 = std::max(x0, p.x);
    y0 = std::max(y0, p.y);
    x1 = std::min(x1, p.x + p.w);
    y1 = std::min(y1, p.y + p.h);
  }
  // Each entry is already intersected with its parents, so PopClip only has to reapply the one
  // below. Rectangles that do not overlap get size 0, which ApplyClip turns into drawing nothing.
  g.clips.push_back(SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  if (g.renderer) ApplyClip();
}

void PopClip() {
  auto& g = G();
  if (g.clips.empty()) {
    Log::Warning("PopClip without a matching PushClip");
    return;
  }
  g.clips.pop_back();
  if (g.renderer) ApplyClip();
}

namespace {
std::function<void()>& BeforePixelRead() {
  static std::function<void()> fn;
  return fn;
}
// Runs ahead of the renderer and bounds checks in both readers. The callback must not read pixels
// itself, since that would call it again.
void PrepareRead() {
  if (BeforePixelRead()) BeforePixelRead()();
}
}  // namespace

void SetBeforePixelRead(std::function<void()> fn) { BeforePixelRead() = std::move(fn); }

bool SaveScreenshot(const std::string& path) {
  PrepareRead();
  auto& g = G();
  if (!g.renderer) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, g.width, g.height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Each step runs only if the one before succeeded, and the surface is freed below either way.
  bool ok = shot && SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error(Log::Cat("Screenshot to ", path, " failed: ", SDL_GetError()));
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

Color ReadPixel(int x, int y) {
  PrepareRead();
  auto& g = G();
  if (!g.renderer || x < 0 || y < 0 || x >= g.width || y >= g.height) return Color::Clear();
  Uint32 px = 0;
  SDL_Rect r{x, y, 1, 1};
  if (SDL_RenderReadPixels(g.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return Color::Clear();
  // ARGB8888 is defined on the 32-bit value, so the shifts hold for any byte order: 0xFF804000
  // gives red 128/255, green 64/255 and blue 0. Alpha is reported as 1, while a failed read gives
  // Color::Clear().
  return Color(((px >> 16) & 255) / 255.0f, ((px >> 8) & 255) / 255.0f, (px & 255) / 255.0f, 1.0f);
}

// Absolute paths pass through unchanged. An environment variable that is set but empty counts as
// unset, and the last resort is "assets" relative to the working directory.
std::string AssetFilePath(const std::string& assetPath) {
  if (!assetPath.empty() && assetPath[0] == '/') return assetPath;
  std::string root;
  if (const char* env = std::getenv("TWELVE_ASSET_DIR"); env && *env) root = env;
#ifdef TWELVE_ASSET_DIR
  if (root.empty()) root = TWELVE_ASSET_DIR;
#endif
  if (root.empty()) root = "assets";
  if (root.back() != '/') root += '/';
  return root + assetPath;
}

}  // namespace Graphics

}  // namespace twelve
