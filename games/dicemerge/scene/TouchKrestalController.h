// Turns touches on the full-screen input panel into the dice game's actions: the settings and gift zones,
// dragging the piece over the board with its target cells lit, dropping it, a short tap to turn a pair,
// and aiming the magnet at a pair of equal dice.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace twelve::dicemerge {

class TouchKrestalController : public Component,
                               public IPointerDownHandler,
                               public IDragHandler,
                               public IPointerUpHandler {
 public:
  static Ref<TouchKrestalController> Instance;
  static constexpr float kTapSeconds = 0.2f;

  Ref<Transform> Tam;  // a marker on the panel: where the finger is, in the panel's units
  bool IsTouch = false, IsMove = false;
  Vec3 StartTouch;
  float timeTouch = 0;
  bool LastCheckMerge = false;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  // The zones, in world units (exclusive bounds) and the piece zone in panel units (inclusive).
  static bool InSettingsZone(Vec3 world) { return world.y > 5.8f && world.y < 6.8f && world.x > 2.8f && world.x < 3.8f; }
  static bool InGiftZone(Vec3 world) { return world.y > -3.8f && world.y < -2.6f && world.x > -3.2f && world.x < -1.9f; }
  static bool InPieceZone(Vec2 panel) { return panel.y >= -500 && panel.y <= -250 && panel.x >= -135 && panel.x <= 135; }

 private:
  Vec3 WorldPoint(Vec2 screen) const;
  Vec2 PanelPoint(Vec2 screen) const;
};

}  // namespace twelve::dicemerge
