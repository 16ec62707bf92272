// Text in the world: laid out in a box around the object's position, rasterised at the size it is drawn.
#pragma once

#include <string>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Renderer.h"

namespace twelve {

class TextRenderer : public Renderer {
 public:
  std::string text;
  // style.size is in nominal pixels, pixelsPerUnit of them to a world unit (as for sprites).
  TextStyle style;
  Vec2 size{4, 1};  // the box, in local units, centred on the object
  Color color = Color::White();  // multiplies the style's colour
  float pixelsPerUnit = 100;

  void SetText(const std::string& t) { text = t; }
  void DeclareOperations(OperationTable& ops) override;
  void SetColor(Color c) { color = c; }

  // The laid-out text's size in local units (unwrapped when the style does not wrap).
  Vec2 PreferredSize() const;

  void Render(const Camera* camera) override;

 private:
  // The last raster, kept while its inputs stay the same.
  std::string cachedText_;
  TextStyle cachedStyle_;
  Vec2 cachedBox_{-1, -1};
  TexturePtr texture_;
};

}  // namespace twelve
