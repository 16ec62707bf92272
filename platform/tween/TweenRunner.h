// Advances every running tween once a frame, after the frame's Update steps, on scaled or unscaled time;
// stops tweens by owner object, by tag or by family. Engine::Reset drops every tween.
#pragma once

#include <memory>
#include <string>

namespace twelve {

class GameObject;
class TweenTrack;

class TweenRunner {
 public:
  static void Add(const std::shared_ptr<TweenTrack>& track);
  // Takes a tween out of the frame loop without any callback (a timeline holds it from now on).
  static void Detach(const std::shared_ptr<TweenTrack>& track);

  // One frame of every tween; the engine calls it at its AfterUpdate point.
  static void Step();

  // Stops the tweens whose owner is `owner` (or, with `includeChildren`, any object of its subtree).
  // With `finish` each first jumps to its end and completes. Returns how many were stopped.
  static int StopOwnedBy(GameObject* owner, bool finish, bool includeChildren);
  static int StopTagged(const std::string& tag, bool finish);
  // Silently ends the started tweens of `family` on `owner`, all but `keep`.
  static void StopFamily(GameObject* owner, int family, const TweenTrack* keep);

  static int CountOwnedBy(GameObject* owner);
  static int Count();
  // Drops every tween without callbacks.
  static void Clear();
};

}  // namespace twelve
