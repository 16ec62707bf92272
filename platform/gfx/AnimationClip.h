// A named animation: keyframe tracks that set properties of the animated object or of a child found
// by path, and events that call an operation by name at set times.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Operations.h"

namespace twelve {

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,  // local position
  ScaleX, ScaleY, ScaleZ,           // local scale
  Rotation,                         // local rotation about z, degrees
  ColorR, ColorG, ColorB, ColorA,   // the sprite (or world text) colour
  Active                            // the object's active flag (>= 0.5 is active)
};

struct AnimationKey {
  float time = 0;
  float value = 0;
};

struct AnimationTrack {
  enum class Interpolation { Linear, Stepped };
  std::string path;  // "" the animated object itself, else "child/grandchild" by names
  AnimatedProperty property = AnimatedProperty::PositionX;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<AnimationKey> keys;  // by time
  // The value at t: end values hold outside the keys; stepped holds each key until the next.
  float Sample(float t) const;
};

struct AnimationEvent {
  float time = 0;
  std::string function;  // operation sent to the animated object's components
  OpArg argument;
};

class AnimationClip {
 public:
  std::string name;
  bool loop = false;
  // Length in seconds; 0 takes the time of the last key or event.
  float length = 0;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationClip() = default;
  explicit AnimationClip(std::string n, bool looping = false) : name(std::move(n)), loop(looping) {}

  AnimationClip& AddTrack(const std::string& path, AnimatedProperty property, std::vector<AnimationKey> keys,
                          AnimationTrack::Interpolation interpolation = AnimationTrack::Interpolation::Linear);
  AnimationClip& AddEvent(float time, const std::string& function, OpArg argument = {});
  float Duration() const;
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace twelve
