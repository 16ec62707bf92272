// Fits a canvas to the screen: on a wide phone its canvas matches height, its safe-area rect is anchored
// to the screen's safe area, and the first live helper watches the screen for orientation, safe-area and
// resolution changes. One helper sits on each canvas; the screen state they watch is shared.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UIEvent.h"

namespace twelve {
class Canvas;
class RectTransform;
}  // namespace twelve

namespace twelve::tilematch {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class CanvasHelper : public Component {
 public:
  // Listeners outlive scenes: one that reaches into a scene object should hold a Ref to it. Both lists
  // are emptied when the engine resets.
  static UIEvent<> onOrientationChange;
  static UIEvent<> onResolutionChange;
  static bool isLandscape;
  // The live helpers in wake-up order; the first one watches the screen.
  static std::vector<Ref<CanvasHelper>> helpers;
  static bool screenChangeVarsInitialized;
  static ScreenOrientation lastOrientation;
  static Vec2 lastResolution;
  static Rect lastSafeArea;

  Ref<Canvas> canvas;
  Ref<RectTransform> rectTransform;
  Ref<RectTransform> SafeAreaTransform;  // set by the scene; left alone when empty

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Anchors SafeAreaTransform to the screen's safe area.
  void ApplySafeArea();

  // The first helper's canvas rect and safe-area rect sizes (zero while there is none).
  static Vec2 GetCanvasSize();
  static Vec2 GetSafeAreaSize();

  // Orientation is a mobile device's; elsewhere the screen has none to change.
  static bool MobilePlatform();
  static ScreenOrientation CurrentOrientation();

  static void OrientationChanged();
  static void SafeAreaChanged();
  static void ResolutionChanged();

 private:
  static CanvasHelper* First();
  static Vec2 ScreenResolution();
};

}  // namespace twelve::tilematch
