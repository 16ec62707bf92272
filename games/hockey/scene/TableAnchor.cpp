#include "games/hockey/scene/TableAnchor.h"

#include <algorithm>

#include "platform/gfx/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace twelve::hockey {

void TableAnchor::LateUpdate() {
  Camera* cam = Camera::main();
  auto* rt = dynamic_cast<RectTransform*>(transform());
  float scale = Canvas::ReferenceScale();
  if (!cam || !rt || !(scale > 0)) return;
  Vec3 screen = cam->WorldToScreenPoint({world.x, world.y, 0});
  Vec2 fromCentre{screen.x - Screen::width() / 2.0f, screen.y - Screen::height() / 2.0f};
  Vec2 at = fromCentre / scale + offset;
  // Never past the screen's side: on narrow screens the frame is thinner than a button.
  float room = Screen::width() / scale / 2 - rt->sizeDelta.x / 2;
  if (room > 0) at.x = std::clamp(at.x, -room, room);
  rt->anchoredPosition = at;
}

}  // namespace twelve::hockey
