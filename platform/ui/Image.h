// A sprite (or a plain colour when there is none) drawn in a rect: stretched whole, nine-sliced by the
// sprite's border, or partly filled (a bar or a clock sweep).
#pragma once

#include "platform/gfx/Sprite.h"
#include "platform/ui/Graphic.h"

namespace twelve {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;  // 0..1; values outside are clamped when drawn
  bool fillClockwise = true;
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect inside the rect

  // Sizes the rect to the sprite's nominal pixel size (reference units).
  void SetNativeSize();

  // The covered area as a polygon in local rect coordinates (for Filled; the whole rect otherwise).
  // Exposed so the geometry can be checked without a back end.
  std::vector<Vec2> FilledOutline() const;

 protected:
  void OnDraw(Color drawn) override;

 private:
  Rect DrawRect() const;
  void DrawSliced(const Texture* tex, Color c) const;
  void DrawFilled(const Texture* tex, Color c) const;
};

}  // namespace twelve
