// Vertical two-colour gradient.
#include "platform/ui/GradientGraphic.h"

namespace twelve {

void GradientGraphic::OnDraw(Color drawn) {
  Rect r = rectTransform()->rect();
  Color t = top * drawn, b = bottom * drawn;
  Vec2 p[4] = {ToScreen({r.x, r.y}), ToScreen({r.x, r.y + r.height}), ToScreen({r.x + r.width, r.y + r.height}),
               ToScreen({r.x + r.width, r.y})};
  std::vector<Graphics::Vertex> v = {{p[0], b, {}}, {p[1], t, {}}, {p[2], t, {}}, {p[3], b, {}}};
  Graphics::DrawGeometry(nullptr, v, {0, 1, 2, 0, 2, 3});
}

}  // namespace twelve
