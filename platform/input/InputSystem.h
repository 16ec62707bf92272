// Where input enters the app: the window's event pump, the test harness and scripted play inject
// pointer, key and text events here; they are queued and processed in order at the start of the next
// frame, updating the polled state (Input) and dispatching to the UI and world objects.
// Positions are scene pixels, origin bottom-left, y up.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace twelve {

class InputSystem {
 public:
  // The pointer id the window uses for the mouse; fingers use their own ids (0 and up).
  static constexpr int kMousePointerId = -1;

  // Hooks input processing into the frame loop; call once after each Engine::Reset. Clears any
  // queued events and pointer state.
  static void Install();

  static void PointerDown(int id, Vec2 pos);
  static void PointerMove(int id, Vec2 pos);
  static void PointerUp(int id, Vec2 pos);
  static void PointerCancel(int id);
  // The mouse's secondary button: polled state only (Input button 1).
  static void SecondaryButton(bool down, Vec2 pos);
  // The mouse wheel turned over a point: notches, y positive away from the user, x to the right.
  static void Wheel(Vec2 pos, Vec2 notches);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void Text(const std::string& utf8);

  // Processes the queue now (the frame hook calls this; tests may too).
  static void ProcessFrame();
};

}  // namespace twelve
