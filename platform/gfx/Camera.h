// An orthographic 2D camera: what part of the world the screen shows, and the screen<->world maps.
// Screen points here are pixels with the origin at the bottom-left, y up (what input uses).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace twelve {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  enum class ClearFlags { SolidColor, Nothing };

  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  // Cameras draw in increasing depth; a later one draws over the earlier ones.
  float depth = -1;
  // Viewport in normalised screen coordinates (origin bottom-left).
  Rect rect{0, 0, 1, 1};
  // Sorting layers this camera draws; empty draws them all.
  std::vector<std::string> cullingLayers;

  // The enabled camera tagged "MainCamera", else the active camera of lowest depth; null when none.
  static Camera* main();
  // Active cameras in drawing order.
  static std::vector<Camera*> allCameras();
  // The drawing order: by depth, then creation.
  static bool DrawsBefore(const Camera* a, const Camera* b);

  bool DrawsLayer(const std::string& sortingLayer) const;
  // Viewport width / height.
  float aspect() const;
  // Viewport in screen pixels, origin bottom-left.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  // z of a screen point is a distance in front of the camera: the world z is the camera's plus it.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // z of the result is the world point's distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;

  // World to drawing pixels (origin top-left, y down): what renderers multiply their world map by.
  Affine2 WorldToPixels() const;

 private:
  friend class RenderPass;
  long long sequence_ = 0;
  size_t registryIndex_ = 0;
};

}  // namespace twelve
