// Base of everything a canvas draws (images, text, gradients): a colour, whether it takes pointer
// hits, and the mapping from its rect to back-end pixels.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/gfx/Graphics.h"
#include "platform/ui/RectTransform.h"

namespace twelve {

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Takes pointer hits (and so hides what lies under it from the pointer).
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // A multiplier set by widgets for their press and disabled looks, kept apart from `color` so that
  // game code can change the colour while a button is held.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  // The colour this graphic is drawn in under canvas groups of the given combined alpha.
  Color DrawnColor(float groupAlpha) const;

  // Draws through the back end; called by the canvas in hierarchy order.
  void Draw(float groupAlpha);
  // Whether a scene point (pixels, origin bottom-left) falls on this graphic.
  virtual bool Raycast(Vec2 scenePoint) const;

 protected:
  virtual void OnDraw(Color drawn) = 0;
  // Back-end pixels per local unit (the canvas scale times any scale on the way down).
  float PixelScale() const;
  // A point of the local rect space to back-end pixels.
  Vec2 ToScreen(Vec2 local) const;
  // Draws the part `uv` of a texture (u, v from the lower-left, v up; the whole texture is 0, 0, 1, 1)
  // over local rect `r`. A null texture draws a plain colour. Rects go through the back end's quad
  // path, which is far cheaper in software than triangle lists.
  void DrawPart(const Texture* texture, Rect r, Rect uv, Color c) const;
  // A length in pixels as a whole count, kept within what the back end can allocate (a broken layout
  // can produce NaN or huge sizes, which must not reach an integer conversion).
  static int PixelCount(float pixels);
  // A white texture for plain colours (cached by the back end, so it follows a restart of it).
  static TexturePtr White();

 private:
  Color stateTint_ = Color::White();
};

}  // namespace twelve
