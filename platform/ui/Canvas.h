// A screen-space surface for UI: a root canvas fills the screen at a 720x1280 reference resolution
// (scale = the smaller of the width and height ratios, so the canvas grows in the spare direction, or the
// height ratio alone when it matches height) and
// draws its subtree in hierarchy order, children after parents. A nested canvas is drawn by its parent
// unless it overrides sorting, in which case it is drawn on its own at its sortingOrder.
#pragma once

#include <vector>

#include "platform/gfx/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace twelve {

class Graphic;

class Canvas : public Renderer {
 public:
  bool overrideSorting = false;
  Vec2 referenceResolution{720, 1280};
  // Scales by the height ratio alone, so a wide screen keeps the reference height (a root's setting).
  bool matchHeight = false;

  bool IsOverlay() const override { return true; }
  bool IsVisible() const override;
  void Render(const Camera* camera) override;
  void Awake() override;

  // A canvas with no enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit (the root's).
  float scaleFactor() const;
  // The reference scale of the current screen: min(width / 720, height / 1280).
  static float ReferenceScale();

  // Fits a root canvas's rect to the screen; nothing for nested ones.
  void Refresh();
  // Runs this canvas's layout pass (safe areas, fitters, layout groups).
  void UpdateLayout();
  // Refreshes every root canvas of the open and kept scenes and runs their layout.
  static void UpdateAll();
  // Canvases that draw on their own (roots and sorting overrides), active, by sortingOrder.
  static std::vector<Canvas*> DrawOrder();

  // What the walk of a canvas knows at each graphic.
  struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    ::twelve::Rect clip;  // scene pixels, valid when clipped
  };
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void OnGraphic(Graphic* g, const WalkState& s) = 0;
    virtual void OnPushClip(const ::twelve::Rect& /*sceneRect*/) {}
    virtual void OnPopClip() {}
  };
  // Visits the graphics this canvas draws, in drawing order, with the canvas groups and masks above
  // each one (also those above the canvas itself).
  void Walk(Visitor& visitor) const;
  // The combined group alpha, interactability and raycast blocking over an object (itself included).
  static WalkState StateAt(const GameObject* go);
};

}  // namespace twelve
