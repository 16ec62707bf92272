// Tweens with function callbacks.
#include "platform/tween/Motions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/TrackBuilders.h"
#include "platform/tween/TweenRunner.h"

namespace twelve {

namespace {

// Starts tweens on transforms, on getter and setter pairs and on plain numbers. Each starter picks
// a channel, has it blended into a track and ends here, where the owner is set before the track
// goes to the runner. The handle returned refers to the track only weakly. A starter that refuses
// its arguments logs a warning and registers nothing.
Motion Launch(const std::shared_ptr<TweenTrack>& track, GameObject* owner) {
  if (owner) track->SetOwner(owner);
  TweenRunner::Add(track);
  return Motion(track);
}

template <class T>
Motion LaunchTo(TweenChannel<T> channel, T to, float seconds, GameObject* owner) {
  return Launch(TrackBuilders::Blend(std::move(channel), TrackBuilders::ToValue(to), seconds), owner);
}

// The empty handle has no track to lock, so calls chained on it do nothing and callers need not
// check for a refusal.
Motion Missing(const char* what) {
  Log::Warning(Log::Cat("tween ignored: ", what));
  return {};
}

// The null check must come first, since the owner is read from the transform. That owner is what
// lets StopAll and CountOn find the tween.
Motion OfTransform(Transform* t, TransformProperty p, Vec3 to, float seconds) {
  if (!t) return Missing("no transform");
  return LaunchTo(TransformChannel(t, p), to, seconds, t->gameObject());
}

Motion OfAxis(Transform* t, TransformProperty p, int axis, float to, float seconds) {
  if (!t) return Missing("no transform");
  return LaunchTo(TransformAxisChannel(t, p, axis), to, seconds, t->gameObject());
}

}  // namespace

Motion Motions::Move(Transform* t, Vec3 to, float s) { return OfTransform(t, TransformProperty::Position, to, s); }
Motion Motions::MoveLocal(Transform* t, Vec3 to, float s) {
  return OfTransform(t, TransformProperty::LocalPosition, to, s);
}
// The cast relies on TweenAxis being declared in X, Y, Z order, giving 0, 1, 2.
Motion Motions::MoveLocal(Transform* t, TweenAxis axis, float to, float s) {
  return OfAxis(t, TransformProperty::LocalPosition, static_cast<int>(axis), to, s);
}
Motion Motions::Scale(Transform* t, Vec3 to, float s) {
  return OfTransform(t, TransformProperty::LocalScale, to, s);
}
Motion Motions::Scale(Transform* t, float to, float s) { return Scale(t, Vec3{to, to, to}, s); }
// Axis 2 is z; the angle is blended as a single number.
Motion Motions::Rotate(Transform* t, float z, float s) { return OfAxis(t, TransformProperty::Rotation, 2, z, s); }
Motion Motions::RotateLocal(Transform* t, float z, float s) {
  return OfAxis(t, TransformProperty::LocalRotation, 2, z, s);
}

Motion Motions::Float(std::function<float()> get, std::function<void(float)> set, float to, float s) {
  // Calling an empty std::function throws, so a missing one is refused here and not in the middle
  // of a run.
  if (!get || !set) return Missing("no getter or setter");
  return LaunchTo(TweenChannel<float>{std::move(get), std::move(set)}, to, s, nullptr);
}

Motion Motions::Tint(std::function<Color()> get, std::function<void(Color)> set, Color to, float s) {
  if (!get || !set) return Missing("no getter or setter");
  return LaunchTo(TweenChannel<Color>{std::move(get), std::move(set)}, to, s, nullptr);
}

Motion Motions::Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float s) {
  if (!get || !set) return Missing("no getter or setter");
  // The colour pair is wrapped as a channel of one float, so the blend handles alpha like any
  // other number.
  return LaunchTo(AlphaChannel({std::move(get), std::move(set)}), alpha, s, nullptr);
}

Motion Motions::Number(float from, float to, float s, std::function<void(float)> onValue) {
  // No getter is needed, because the range below supplies the start value as well as the end.
  TweenChannel<float> ch{nullptr, std::move(onValue)};
  TrackBuilders::Range<float> range = [from, to](const TweenTrack& t, float) {
    // The offset flag is read from the track when the range is asked for, since Offset() can only
    // be chained after this function has returned. From 10 to 5 ends at 5, or at 15 with the
    // offset on.
    return std::pair<float, float>{from, t.offset ? from + to : to};
  };
  return Launch(TrackBuilders::Blend(std::move(ch), std::move(range), s), nullptr);
}

// No list of tweens is kept in this class; stopping and counting are forwarded to the runner,
// whose count is returned.
int Motions::StopAll(GameObject* owner, bool finish, bool includeChildren) {
  return TweenRunner::StopOwnedBy(owner, finish, includeChildren);
}
int Motions::StopTagged(const std::string& tag, bool finish) { return TweenRunner::StopTagged(tag, finish); }
int Motions::CountOn(GameObject* owner) { return TweenRunner::CountOwnedBy(owner); }

}  // namespace twelve
