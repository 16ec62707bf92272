// Camera registration, the main camera and the screen<->world maps.
#include "platform/gfx/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/detail/RenderRegistry.h"

namespace twelve {

// Keeps each camera in a shared registry from construction to destruction, and converts between
// world, screen, viewport and drawing coordinates. The lookups scan that registry and skip cameras
// that are inactive or about to be destroyed. The conversions all build on pixelRect and
// PixelsPerUnit, and use only the transform's position, so its rotation and scale have no effect
// on them.
Camera::Camera() {
  auto& reg = gfx::Registry();
  sequence_ = reg.nextSequence++;
  gfx::AddToList<Camera>(reg.cameras, this, registryIndex_);
}

Camera::~Camera() {
  gfx::RemoveFromList<Camera>(gfx::Registry().cameras, this, registryIndex_,
                              [](Camera* c) -> size_t& { return c->registryIndex_; });
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : gfx::Registry().cameras)
    if (c->isActiveAndEnabled() && !c->IsDestroyPending()) out.push_back(c);
  std::sort(out.begin(), out.end(), DrawsBefore);
  return out;
}

bool Camera::DrawsBefore(const Camera* a, const Camera* b) {
  // The sequence number settles equal depths by creation order, which keeps the sort result stable
  // between calls.
  return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
}

Camera* Camera::main() {
  Camera* best = nullptr;
  bool bestTagged = false;
  for (Camera* c : gfx::Registry().cameras) {
    if (!c->isActiveAndEnabled() || c->IsDestroyPending()) continue;
    bool tagged = c->CompareTag("MainCamera");
    // The tag outranks depth: a tagged camera at depth 5 beats an untagged one at depth 0. Among
    // equals the lower depth wins, then the earlier created.
    bool better = !best || (tagged && !bestTagged) ||
                  (tagged == bestTagged && (c->depth < best->depth ||
                                            (c->depth == best->depth && c->sequence_ < best->sequence_)));
    if (better) {
      best = c;
      bestTagged = tagged;
    }
  }
  return best;
}

bool Camera::DrawsLayer(const std::string& layer) const {
  // An empty list means no filtering, so the camera draws every layer.
  return cullingLayers.empty() || std::find(cullingLayers.begin(), cullingLayers.end(), layer) != cullingLayers.end();
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Graphics::ScreenWidth()), h = static_cast<float>(Graphics::ScreenHeight());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
  // orthographicSize is half the visible height: 1080 pixels at size 5 give 108 pixels per unit.
  return orthographicSize > 0 ? pixelRect().height / (2 * orthographicSize) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Rect r = pixelRect();
  Vec3 c = transform()->position();
  float ppu = PixelsPerUnit();
  // Offsets are measured from the centre of the camera's rectangle. At 108 pixels per unit, a
  // point 108 pixels right of the centre lies 1 unit right of the camera.
  return {c.x + (s.x - (r.x + r.width / 2)) / ppu, c.y + (s.y - (r.y + r.height / 2)) / ppu, c.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Rect r = pixelRect();
  Vec3 c = transform()->position();
  float ppu = PixelsPerUnit();
  return {r.x + r.width / 2 + (w.x - c.x) * ppu, r.y + r.height / 2 + (w.y - c.y) * ppu, w.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Rect r = pixelRect();
  return ScreenToWorldPoint({r.x + v.x * r.width, r.y + v.y * r.height, v.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Rect r = pixelRect();
  Vec3 s = WorldToScreenPoint(w);
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Affine2 Camera::WorldToPixels() const {
  // The one place where y flips: screen points count up from the bottom, drawing pixels down from the top.
  Rect r = pixelRect();
  Vec3 c = transform()->position();
  float ppu = PixelsPerUnit();
  float screenH = static_cast<float>(Graphics::ScreenHeight());
  Affine2 m;
  m.a = ppu;
  m.d = -ppu;
  m.tx = r.x + r.width / 2 - c.x * ppu;
  // With screen height 1080, centre 540, 108 pixels per unit and the camera at y = 2, ty is 540 +
  // 216 = 756. World y = 3 then maps to 756 - 324 = 432, which is 108 pixels above the centre.
  m.ty = screenH - (r.y + r.height / 2) + c.y * ppu;
  return m;
}

}  // namespace twelve
