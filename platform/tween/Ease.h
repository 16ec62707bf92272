// Easing curves: how a tween's progress (0..1 of its time) maps to the share of the way it has moved.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace twelve {

// Any function of progress in [0, 1] can serve as an ease (an animation curve, a lambda).
using EaseFn = std::function<float(float)>;

enum class EaseKind {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,        // overshoot past the ends
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Spring,                            // overshoots a little and settles on 1
  Punch,                             // a decaying shake that returns to its start: 0 at both ends
};

namespace Ease {

// What a tween uses when it is given no ease.
inline constexpr EaseKind Default = EaseKind::OutExpo;

// Every kind once, in declaration order.
const std::vector<EaseKind>& All();

// The value at progress t (clamped to [0, 1]). Every kind but Punch gives exactly 0 at t = 0 and exactly 1
// at t = 1, so a tween lands exactly on its end value.
float Evaluate(EaseKind kind, float t);

// Names are camel case: "linear", "spring", "punch", and "ease" + In/Out/InOut + the family, for example
// "easeInSine", "easeOutQuad", "easeInOutCubic", "easeOutExpo", "easeOutBack", "easeInOutBounce".
const std::string& NameOf(EaseKind kind);
// Null for a name that is not one of the above (names are matched exactly).
std::optional<EaseKind> FromName(const std::string& name);

// The punch shape itself: starts and ends at 0, first swings to about +1 and then rings down.
float PunchShape(float t);

}  // namespace Ease

}  // namespace twelve
