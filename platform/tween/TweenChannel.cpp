// Transform properties as tween channels.
#include "platform/tween/TweenChannel.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace twelve {

namespace {

Vec3 Read(const Transform& t, TransformProperty p) {
  switch (p) {
    case TransformProperty::Position: return t.position();
    // A UI rect derives its local translation from its layout: read that, so a tween started in the
    // frame the rect was placed starts from where it now stands.
    case TransformProperty::LocalPosition: return t.EffectiveLocalPosition();
    case TransformProperty::LocalScale: return t.localScale;
    case TransformProperty::Rotation: return {t.localEulerAngles.x, t.localEulerAngles.y, t.rotation()};
    case TransformProperty::LocalRotation: return t.localEulerAngles;
  }
  return {};
}

void Write(Transform& t, TransformProperty p, Vec3 v) {
  switch (p) {
    case TransformProperty::Position: t.SetPosition(v); return;
    case TransformProperty::LocalPosition: t.localPosition = v; return;
    case TransformProperty::LocalScale: t.localScale = v; return;
    // Only z turns in the world; x and y stay the transform's own.
    case TransformProperty::Rotation:
      t.localEulerAngles.x = v.x;
      t.localEulerAngles.y = v.y;
      t.SetRotation(v.z);
      return;
    case TransformProperty::LocalRotation: t.localEulerAngles = v; return;
  }
}

float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

TweenChannel<Vec3> TransformChannel(Transform* transform, TransformProperty property) {
  Ref<Transform> ref(transform);
  return {[ref, property]() -> Vec3 {
            Transform* t = ref.get();
            return t ? Read(*t, property) : Vec3{};
          },
          [ref, property](Vec3 v) {
            if (Transform* t = ref.get()) Write(*t, property, v);
          }};
}

TweenChannel<float> TransformAxisChannel(Transform* transform, TransformProperty property, int axis) {
  if (axis < 0 || axis > 2) axis = 2;
  auto whole = TransformChannel(transform, property);
  return {[whole, axis]() {
            Vec3 v = whole.get();
            return AxisOf(v, axis);
          },
          [whole, axis](float value) {
            Vec3 v = whole.get();
            AxisOf(v, axis) = value;
            whole.set(v);
          }};
}

TweenChannel<float> AlphaChannel(TweenChannel<Color> color) {
  if (!color) return {};
  return {[color] { return color.get().a; }, [color](float a) { color.set(color.get().WithAlpha(a)); }};
}

}  // namespace twelve
