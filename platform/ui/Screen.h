// The output size and safe area in scene pixels (origin bottom-left, y up), and the one conversion to
// and from the drawing back end's pixels (origin top-left, y down).
#pragma once

#include "platform/core/Math.h"

namespace twelve {

class Screen {
 public:
  // The back end's size when it is running, else 720x1280; a test override wins over both.
  static int width();
  static int height();
  static void SetSizeOverride(int width, int height);  // 0, 0 clears the override
  // The part of the screen free of notches and system bars; the whole screen unless set.
  static Rect safeArea();
  static void SetSafeArea(Rect area);  // a zero-size rect clears it

  // Keeps the screen lit while a scene needs it (true), or hands idle dimming back to the system (false).
  static void SetKeepAwake(bool keepAwake);

  // Scene pixels <-> back-end pixels.
  static Vec2 ToGraphics(Vec2 scenePoint);
  static Vec2 FromGraphics(Vec2 graphicsPoint);
  // A scene rect (x, y lower-left) as a back-end rect (x, y upper-left).
  static Rect ToGraphics(Rect sceneRect);
};

}  // namespace twelve
