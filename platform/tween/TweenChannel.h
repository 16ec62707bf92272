// A value a tween reads and writes (a getter and a setter), the transform properties as such values, and
// the blends between two values that land exactly on the end value.
#pragma once

#include <functional>

#include "platform/core/Math.h"

namespace twelve {

class Transform;

template <class T>
struct TweenChannel {
  std::function<T()> get;
  std::function<void(T)> set;
  explicit operator bool() const { return get && set; }
};

// Position, scale and euler angles of a transform. The channels hold a handle, so a channel of a
// destroyed transform reads zero and writes nothing.
enum class TransformProperty { Position, LocalPosition, LocalScale, Rotation, LocalRotation };
TweenChannel<Vec3> TransformChannel(Transform* transform, TransformProperty property);
// One axis (0 x, 1 y, 2 z) of a transform property.
TweenChannel<float> TransformAxisChannel(Transform* transform, TransformProperty property, int axis);

// The alpha of a colour channel (the other channels are read fresh at each write).
TweenChannel<float> AlphaChannel(TweenChannel<Color> color);

namespace TweenMix {
// a at t = 0 and exactly b at t = 1; values of t outside [0, 1] overshoot.
inline float Blend(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Vec3 Blend(Vec3 a, Vec3 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)}; }
inline Color Blend(Color a, Color b, float t) {
  return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}
inline float Add(float a, float b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace TweenMix

}  // namespace twelve
