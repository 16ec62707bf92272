// What a sprite shows: an image file, a generated shape or a font glyph, with its own size, pivot and
// nine-slice border. Vector sources are rasterised at the pixel size they are drawn at (Texture()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/gfx/Graphics.h"

namespace twelve {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  enum class Source { Image, Circle, Ring, RoundedRect, Polygon, Glyph, Texture };

  // An SVG or PNG under assets/ ("common/icons/star.svg"). pixelSize is its nominal size (for
  // pixelsPerUnit and slicing); 0 takes the file's own size.
  static SpritePtr FromFile(const std::string& assetPath, Vec2 pixelSize = {});
  static SpritePtr Circle(float diameterPixels = 128);
  static SpritePtr Ring(float diameterPixels, float thicknessFraction);
  // A rounded rectangle; its radius doubles as the nine-slice border, so it stretches cleanly.
  static SpritePtr RoundedRect(Vec2 sizePixels, float radiusPixels);
  // A polygon given in pixels inside a box of sizePixels (y down).
  static SpritePtr Polygon(const std::vector<Vec2>& points, Vec2 sizePixels);
  static SpritePtr Glyph(const std::string& utf8, float pixelSize, bool bold = false);
  // Wraps an existing texture (text renders, generated images).
  static SpritePtr FromTexture(TexturePtr texture);

  Source source() const { return source_; }
  const std::string& name() const { return name_; }
  Vec2 size() const { return size_; }        // nominal size in pixels
  Vec2 pivot() const { return pivot_; }      // 0..1, (0.5, 0.5) the centre
  // Nine-slice border in nominal pixels: left, bottom, right, top.
  struct Border { float left = 0, bottom = 0, right = 0, top = 0; };
  Border border() const { return border_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // Copies with another pivot, border or pixels-per-unit.
  SpritePtr WithPivot(Vec2 pivot) const;
  SpritePtr WithBorder(Border b) const;
  SpritePtr WithPixelsPerUnit(float ppu) const;

  // The texture to draw at about this many screen pixels (vector sources are rasterised at that size,
  // rounded up to a step so the cache stays small). Null when the source cannot be loaded.
  TexturePtr TextureFor(Vec2 drawnPixels) const;

 private:
  TexturePtr Raster(Vec2 drawnPixels) const;
  Source source_ = Source::Image;
  std::string name_;  // asset path, glyph text, or a generated key
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Border border_;
  float pixelsPerUnit_ = 100;
  float param_ = 0;                 // ring thickness, corner radius or glyph boldness
  float fontSize_ = 0;              // glyph pixel size at the nominal size
  std::vector<Vec2> points_;        // polygon
  TexturePtr texture_;              // Source::Texture
  // The last raster handed out and the size it was asked for, so a redraw at the same size skips
  // the cache lookup (the main thread only, like all drawing).
  mutable int lastW_ = -1, lastH_ = -1;
  mutable TexturePtr last_;
};

}  // namespace twelve
