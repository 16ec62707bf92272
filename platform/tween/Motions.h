// Tweens with function callbacks: transforms, floats and colours through getters and setters, and plain
// numbers. Each starts at once (counting from the next frame) and returns its handle for chaining.
// Defaults: the facility's default ease (Ease::Default), one run, no delay, scaled time.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Motion.h"

namespace twelve {

class GameObject;
class Transform;

enum class TweenAxis { X, Y, Z };

class Motions {
 public:
  // Transforms: owned by their object. Angles are degrees and are blended as given (720 is two turns).
  static Motion Move(Transform* t, Vec3 to, float seconds);
  static Motion MoveLocal(Transform* t, Vec3 to, float seconds);
  static Motion MoveLocal(Transform* t, TweenAxis axis, float to, float seconds);  // the other axes are left alone
  static Motion Scale(Transform* t, Vec3 to, float seconds);                       // local scale
  static Motion Scale(Transform* t, float to, float seconds);
  static Motion Rotate(Transform* t, float zDegrees, float seconds);  // world rotation about z
  static Motion RotateLocal(Transform* t, float zDegrees, float seconds);

  // Values behind a getter and a setter; not owned unless OwnedBy is given. Functions that reach into a
  // component should hold a Ref to it, or the tween be OwnedBy the component's object, so that they never
  // run on a destroyed one.
  static Motion Float(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
  static Motion Tint(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
  // Only the alpha changes; the other channels are read fresh each step.
  static Motion Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float seconds);
  // A number counted from `from` to `to`, handed to `onValue` each step.
  static Motion Number(float from, float to, float seconds, std::function<void(float)> onValue);

  // Stops the tweens owned by `owner` (and by its subtree with `includeChildren`); returns how many.
  // Tweens placed in a timeline go with their timeline.
  static int StopAll(GameObject* owner, bool finish = false, bool includeChildren = false);
  static int StopTagged(const std::string& tag, bool finish = false);
  static int CountOn(GameObject* owner);
};

}  // namespace twelve
