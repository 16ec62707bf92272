// The drawing back end over SDL2: a real window or a headless software surface, textures rasterised from
// SVG/PNG files, shapes and glyphs, text, and the primitive draws every renderer is made of.
// All coordinates here are screen pixels, origin top-left, y down. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace twelve {

// A GPU (or software) texture. Shared: the cache and every sprite using it hold it.
class Texture {
 public:
  // Takes ownership of t, which must belong to the renderer of the current Init.
  Texture(SDL_Texture* t, int w, int h);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* handle() const { return handle_; }
  // False once the renderer it was made for has shut down (drawing it then does nothing).
  bool valid() const;
  // Headless only: an ARGB8888 copy of the pixels with a one-pixel clear border around them (so
  // samples just outside need no bounds checks), which the software drawing path reads directly.
  SDL_Surface* pixels() const { return pixels_; }
  void KeepPixels(SDL_Surface* argb) { pixels_ = argb; }

 private:
  SDL_Texture* handle_;
  int width_, height_;
  unsigned generation_;
  SDL_Surface* pixels_ = nullptr;  // owned
};
using TexturePtr = std::shared_ptr<Texture>;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
  float size = 26;         // pixel height of the font
  bool bold = false;
  bool mono = false;
  Color color = Color::White();
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;        // wrap words at the box width
  bool bestFit = false;    // shrink (down to minSize) until the text fits the box
  float minSize = 10;
  bool richText = true;    // <color=#RRGGBB>..</color> and <b>..</b> tags
  float lineSpacing = 1;
  bool operator==(const TextStyle&) const = default;
};

struct GraphicsOptions {
  bool headless = false;   // software surface, no window
  int width = 720;         // window or surface size in pixels
  int height = 1280;
  std::string title = "Twelve";
};

namespace Graphics {
bool Init(const GraphicsOptions& options);
void Shutdown();
bool IsInitialised();
bool IsHeadless();
// Output size in pixels (the window's drawable size, or the surface's).
// Before Init these report the reference size 720x1280, so cameras work without a back end.
int ScreenWidth();
int ScreenHeight();
// The window was resized: the back end re-reads the size (the platform layer calls this).
void OnResize();
// Lets the system dim and lock the screen when idle (true, its own setting) or keeps it lit (false).
// Nothing to do headless.
void SetScreenSaver(bool enabled);
// Whether presenting the window waits for the display's refresh (on at start). Nothing to do headless.
void SetVSync(bool on);

void BeginFrame(Color clear);
void EndFrame();  // presents the window (nothing to present headless)

// Image files under assets/ (".svg" or ".png"), cached per path and size; SVG is rasterised at
// the requested pixel size (0 = the file's own size). Missing or broken files log once and give null.
TexturePtr LoadImage(const std::string& assetPath, int width = 0, int height = 0);
// Generated shapes, cached by their parameters; drawn white so a tint colours them.
TexturePtr Circle(int diameter);
TexturePtr Ring(int diameter, float thicknessFraction);
TexturePtr RoundedRect(int width, int height, int radius);
TexturePtr Polygon(const std::vector<Vec2>& pointsInPixels, int width, int height);
// A single glyph of the font (chess pieces, symbols), white.
TexturePtr Glyph(const std::string& utf8, int pixelSize, bool bold = false);
// Renders text into a texture sized to its content, wrapped at maxWidth when > 0 and style.wrap is set.
// Lines are aligned inside the texture by the style's horizontal alignment; placing the block in a box
// is the caller's. The style colour's RGB (and rich-text colours) are baked in, its alpha is not: pass
// it in the tint when drawing, so fades do not re-rasterise. Cached (bounded), null for empty text.
TexturePtr RenderText(const std::string& utf8, const TextStyle& style, int maxWidth);
// Size of the text block, laid out as RenderText would.
Vec2 MeasureText(const std::string& utf8, const TextStyle& style, int maxWidth);
// The font size to draw at: style.size, or with bestFit the largest size down to minSize at which the
// text (wrapped at the box width) fits the box in pixels.
float FitTextSize(const std::string& utf8, const TextStyle& style, Vec2 boxPixels);
// Texts kept in the render cache (tests).
int TextCacheCount();

// A textured quad: corners in screen pixels (top-left, top-right, bottom-right, bottom-left), the source
// rectangle in texture pixels (whole texture when width is 0), tinted and alpha-blended.
void DrawQuad(const Texture& texture, const Vec2 corners[4], Rect source, Color tint);
// An untextured convex or fan-shaped polygon in one colour.
void FillPolygon(const std::vector<Vec2>& points, Color color);
// Triangles with per-vertex colours and optional texture (uv in 0..1); indices optional.
struct Vertex { Vec2 position; Color color; Vec2 uv; };
void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
void DrawLine(Vec2 a, Vec2 b, float width, Color color);
void FillRect(Rect screenRect, Color color);

// Clipping for masks and scroll views: rectangles intersect as they nest.
void PushClip(Rect screenRect);
void PopClip();

// Runs before every read of the frame's pixels (SaveScreenshot, ReadPixel), so a render pass that
// skipped drawing can draw the frame there; null removes it.
void SetBeforePixelRead(std::function<void()> fn);
// Saves what has been drawn this frame (call before EndFrame) or the last frame as a PNG.
bool SaveScreenshot(const std::string& path);
// Reads one pixel of the current frame (tests).
Color ReadPixel(int x, int y);

// The asset root: env TWELVE_ASSET_DIR, else the build's TWELVE_ASSET_DIR; joined with a relative path.
std::string AssetFilePath(const std::string& assetPath);
}  // namespace Graphics

}  // namespace twelve
