// Base of everything drawn: world renderers (sprites, lines, particles, world text) and canvases.
// Each frame the render pass draws world renderers through the camera, ordered by sorting layer, then
// sorting order, then depth (larger z further back), then creation; overlay canvases come last, by their
// sorting order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace twelve {

class Camera;

class Renderer : public Component {
 public:
  // Every renderer joins the render pass's list for its lifetime, so a frame never walks the scene tree.
  Renderer();
  ~Renderer() override;

  // Sorting layers by name, in drawing order; unknown names sort as "Default".
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Drawn after every world renderer (screen-space UI).
  virtual bool IsOverlay() const { return false; }
  // Draws this renderer for the given camera (null for overlays).
  virtual void Render(const Camera* camera) = 0;
  // Whether a renderer draws at all this frame (also false while its object is inactive).
  virtual bool IsVisible() const;

  static int SortingLayerIndex(const std::string& name);
  // The app's sorting layers, back to front. Scenes can add their own names once, before use.
  // "Default" is added at the front when the list lacks it.
  static void SetSortingLayers(const std::vector<std::string>& names);
  static const std::vector<std::string>& SortingLayers();

  // Creation order, the last tie-breaker of the draw order.
  long long renderSequence() const { return renderSequence_; }

 private:
  friend class RenderPass;
  long long renderSequence_ = 0;
  size_t registryIndex_ = 0;
};

}  // namespace twelve
