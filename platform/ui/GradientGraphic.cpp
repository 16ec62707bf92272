// Vertical two-colour gradient.
#include "platform/ui/GradientGraphic.h"

#include <algorithm>

namespace twelve {

void GradientGraphic::OnDraw(Color drawn) {
  Rect r = rectTransform()->rect();
  Color t = top * drawn, b = bottom * drawn;
  // Horizontal bands, each a plain quad: the back end's quad path is much cheaper than interpolated
  // triangles, and a band of a few pixels shows no step in a soft gradient.
  int bands = std::clamp(PixelCount(r.height * PixelScale() / 8), 1, 96);
  float h = r.height / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
    DrawPart(nullptr, {r.x, r.y + h * static_cast<float>(i), r.width, h}, {0, 0, 1, 1}, Color::Lerp(b, t, f));
  }
}

}  // namespace twelve
