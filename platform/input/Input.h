// Polled input state for game code: the primary pointer as a mouse button, every pointer as a touch,
// keys and typed text. "This frame" flags hold for the whole frame in which the event arrived.
// Positions are scene pixels, origin bottom-left.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace twelve {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement this frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Button 0 is the primary pointer: the mouse, or the first finger down while none was. Button 1 is the
  // mouse's secondary button (it moves no pointer and reaches no UI).
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonHeld(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();

  // Fingers (and the mouse while pressed) in the order they went down; those that lifted this
  // frame are still listed, as Ended or Canceled.
  static int touchCount();
  // An out-of-range index logs and gives an empty Canceled touch.
  static Touch GetTouch(int index);

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame, UTF-8.
  static const std::string& TextThisFrame();

 private:
  friend class InputSystem;
  static void BeginFrame();
  static void ApplyDown(int id, Vec2 pos);
  static void ApplyMove(int id, Vec2 pos);
  static void ApplyUp(int id, Vec2 pos, bool canceled);
  static void ApplySecondary(bool down, Vec2 pos);
  static void ApplyKey(KeyCode key, bool down);
  static void ApplyText(const std::string& utf8);
  static void Clear();
};

}  // namespace twelve
