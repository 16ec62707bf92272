// Pointer messages for world objects (MouseHandlers.h): a press that hits no UI goes to the topmost
// collider under it. Screen points become world points through the main camera, or a mapping set here.
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/input/Collider2D.h"

namespace twelve {

class WorldPointer {
 public:
  // Scene pixels -> world units; with none set the main camera maps them (or none: the same units).
  static void SetScreenToWorld(std::function<Vec2(Vec2)> fn);
  static Vec2 ScreenToWorld(Vec2 scenePoint);
  // The topmost collider under a scene point, or null.
  static Collider2D* Pick(Vec2 scenePoint);

 private:
  friend class EventSystem;
  static void Down(int id, Vec2 pos);
  static void Move(int id, Vec2 pos, bool overUI);
  static void Up(int id, Vec2 pos, bool canceled);
  static void Leave(int id);
  static void HeldFrame();
  static void Reset();
};

}  // namespace twelve
