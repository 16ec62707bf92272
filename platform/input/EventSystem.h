// Sends pointer input to the UI: each pointer's events go to the topmost raycast target under it (the
// last drawn graphic that takes hits, not under a group that lets the pointer through, inside its
// masks), bubbling up to the first object that handles them. Nothing underneath hears the event.
// A click needs the release over the object that took the press, within 10 reference pixels of the
// press position. Pointers are independent, so several fingers work at once. Presses that hit no UI go
// to world colliders (WorldPointer).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Graphic.h"

namespace twelve {

class EventSystem {
 public:
  // Whether the pointer (at its last position) is over a UI raycast target. Unknown pointers are not.
  static bool IsPointerOverUI(int pointerId);
  // The topmost raycast target at a scene point, or null.
  static Graphic* RaycastUI(Vec2 scenePoint);
  // The object taking keyboard text (an input field), or null.
  static GameObject* selected();
  static void SetSelected(GameObject* go);
  // The click-versus-drag distance in scene pixels: 10 reference pixels.
  static float DragThreshold();

 private:
  friend class InputSystem;
  static void HandleDown(int id, Vec2 pos);
  static void HandleMove(int id, Vec2 pos);
  static void HandleUp(int id, Vec2 pos, bool canceled);
  static void HandleKey(KeyCode key);
  // A wheel's turn goes to the first scroll handler from the hit object up (a list under a popup's
  // blocker does not hear it).
  static void HandleScroll(Vec2 pos, Vec2 notches);
  static void HandleText(const std::string& utf8);
  static void AfterEvents();
  static void Reset();
};

}  // namespace twelve
