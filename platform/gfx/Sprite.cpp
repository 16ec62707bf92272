// Sprite factories and the choice of texture for a drawn size.
#include "platform/gfx/Sprite.h"

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/gfx/detail/GraphicsState.h"

namespace twelve {

namespace {

// Raster sizes snap up to a step so that small changes of scale reuse one texture.
int StepUp(float pixels) {
  // Taking 0.01 off first stops float noise from reaching the next step: 64.005 stays at 64 rather
  // than going to 72. The floor of 1 makes a zero size come out as 8.
  int p = std::max(1, gfx::PixelCeil(pixels - 0.01f));
  int step = p <= 128 ? 8 : p <= 256 ? 16 : 32;
  // The integer division rounds up to a multiple of the step: 130 uses step 16 and gives 144, 300
  // uses step 32 and gives 320. Larger requests stop at 4096.
  return std::clamp((p + step - 1) / step * step, step, 4096);
}

bool IsSvg(const std::string& path) {
  return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 || path.compare(path.size() - 4, 4, ".SVG") == 0);
}

// The file's own size, read without a renderer; zero when it cannot load (the draw logs that).
Vec2 FileSize(const std::string& assetPath) {
  SDL_Surface* s = IMG_Load(Graphics::AssetFilePath(assetPath).c_str());
  if (!s) return {};
  Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_FreeSurface(s);
  return size;
}

}  // namespace

SpritePtr Sprite::FromFile(const std::string& assetPath, Vec2 pixelSize) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::Image;
  s->name_ = assetPath;
  // One non-positive component is enough to discard the given size and read the file's. If that
  // fails too, size_ keeps its 100 by 100 default, so later divisions by it stay defined.
  if (pixelSize.x <= 0 || pixelSize.y <= 0) pixelSize = FileSize(assetPath);
  if (pixelSize.x > 0 && pixelSize.y > 0) s->size_ = pixelSize;
  return s;
}

SpritePtr Sprite::Circle(float d) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::Circle;
  s->name_ = "circle";
  s->size_ = {d, d};
  return s;
}

SpritePtr Sprite::Ring(float d, float thicknessFraction) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::Ring;
  s->name_ = "ring";
  s->size_ = {d, d};
  s->param_ = Mathf::Clamp01(thicknessFraction);
  return s;
}

SpritePtr Sprite::RoundedRect(Vec2 size, float radius) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::RoundedRect;
  s->name_ = "roundedRect";
  s->size_ = size;
  // The radius is held to half the shorter side, so a 40 by 20 box asked for radius 30 gets 10.
  // The borders set from it therefore never add up to more than the box.
  s->param_ = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
  s->border_ = {s->param_, s->param_, s->param_, s->param_};
  return s;
}

SpritePtr Sprite::Polygon(const std::vector<Vec2>& points, Vec2 size) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::Polygon;
  s->name_ = "polygon";
  s->size_ = size;
  s->points_ = points;
  return s;
}

SpritePtr Sprite::Glyph(const std::string& utf8, float pixelSize, bool bold) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::Glyph;
  s->name_ = utf8;
  // For a glyph param_ serves as the bold flag, which Raster() reads back as param_ != 0.
  s->param_ = bold ? 1 : 0;
  s->fontSize_ = pixelSize;
  // The square is a fallback for when the font cannot open or the text measures empty; otherwise
  // the measured size replaces it.
  s->size_ = {pixelSize, pixelSize};
  int w = 0, h = 0;
  if (TTF_Font* f = gfx::Font(bold ? 1 : 0, gfx::PixelRound(pixelSize)))
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 && w > 0 && h > 0)
      s->size_ = {static_cast<float>(w), static_cast<float>(h)};
  return s;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
  auto s = std::make_shared<Sprite>();
  s->source_ = Source::Texture;
  s->name_ = "texture";
  // The size has to be read before the move below empties the pointer. A null texture leaves the
  // default size, and TextureFor() then returns null.
  if (texture) s->size_ = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s->texture_ = std::move(texture);
  return s;
}

SpritePtr Sprite::WithPivot(Vec2 pivot) const {
  // Sprites are shared as const, so a change is made on a copy. The copy also takes over the last
  // raster, which stays usable because the pivot plays no part in rasterising.
  auto s = std::make_shared<Sprite>(*this);
  s->pivot_ = pivot;
  return s;
}

SpritePtr Sprite::WithBorder(Border b) const {
  auto s = std::make_shared<Sprite>(*this);
  s->border_ = b;
  return s;
}

SpritePtr Sprite::WithPixelsPerUnit(float ppu) const {
  auto s = std::make_shared<Sprite>(*this);
  // Drawing divides by this value, so a non-positive one falls back to 100.
  s->pixelsPerUnit_ = ppu > 0 ? ppu : 100;
  return s;
}

TexturePtr Sprite::TextureFor(Vec2 drawn) const {
  drawn = {std::fabs(drawn.x), std::fabs(drawn.y)};
  int w = StepUp(drawn.x), h = StepUp(drawn.y);
  // The stepped sizes are compared, so draws 121 and 127 pixels wide both count as 128 and share a
  // raster. A null or no longer valid texture is requested again.
  if (w == lastW_ && h == lastH_ && last_ && last_->valid()) return last_;
  last_ = Raster(drawn);
  lastW_ = w;
  lastH_ = h;
  return last_;
}

TexturePtr Sprite::Raster(Vec2 drawn) const {
  int side = StepUp(std::max(drawn.x, drawn.y));
  switch (source_) {
    case Source::Image:
      if (IsSvg(name_)) return Graphics::LoadImage(name_, StepUp(drawn.x), StepUp(drawn.y));
      return Graphics::LoadImage(name_);
    case Source::Circle:
      return Graphics::Circle(side);
    case Source::Ring:
      return Graphics::Ring(side, param_);
    case Source::RoundedRect: {
      // Keep the corner round: one scale for both axes, from the larger stretch.
      float k = std::max(drawn.x / size_.x, drawn.y / size_.y);
      // A 100 by 50 box of radius 10 drawn at 300 by 50 has k = 3, so it is rastered at 320 by 160
      // with radius 32. Drawing then squeezes only the height.
      int w = StepUp(size_.x * k), h = StepUp(size_.y * k);
      float radius = param_ * std::min(w / size_.x, h / size_.y);
      return Graphics::RoundedRect(w, h, gfx::PixelRound(radius));
    }
    case Source::Polygon: {
      int w = StepUp(drawn.x), h = StepUp(drawn.y);
      std::vector<Vec2> scaled;
      scaled.reserve(points_.size());
      // The points are kept in nominal box pixels and scaled per axis: x = 50 in a box 100 wide
      // lands on 64 in a raster 128 wide.
      for (Vec2 p : points_) scaled.push_back({p.x * w / size_.x, p.y * h / size_.y});
      return Graphics::Polygon(scaled, w, h);
    }
    case Source::Glyph: {
      float k = std::max(drawn.x / size_.x, drawn.y / size_.y);
      // The font size follows the larger stretch, so the glyph is shrunk rather than blown up on
      // the other axis.
      return Graphics::Glyph(name_, StepUp(fontSize_ * k), param_ != 0);
    }
    case Source::Texture:
      return texture_;
  }
  return nullptr;
}

}  // namespace twelve
