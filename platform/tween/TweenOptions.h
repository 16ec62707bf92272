// A table of named options that describes a tween for TableTween::Run. Keys (exact, case matters):
//   "from", "to", "by"      the values of the tween (see TableTween::Kind for which one each kind reads)
//   "duration"              seconds (default 1)            "delay"   seconds before it starts (default 0)
//   "ease"                  an ease name (Ease.h) or a curve (default "easeOutExpo")
//   "loop"                  "none" (default), "restart" or "pingpong"; looping tweens run until stopped
//   "local"                 moves, rotations, punches and shakes work in the parent's space (default false)
//   "realtime"              true: unscaled time, whatever the time scale (default false)
//   "startOp", "updateOp", "completeOp"
//                           names of operations called when it starts, after each step and when it ends
//   "startReceiver", "updateReceiver", "completeReceiver"
//                           the object whose components get that call (default: the tweened object)
// Integers count as numbers wherever a number is read.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace twelve {

class GameObject;

namespace TweenKey {
inline constexpr const char *From = "from", *To = "to", *By = "by", *Duration = "duration", *Delay = "delay";
inline constexpr const char *EaseName = "ease", *Loop = "loop", *Local = "local", *RealTime = "realtime";
inline constexpr const char *StartOp = "startOp", *UpdateOp = "updateOp", *CompleteOp = "completeOp";
inline constexpr const char *StartReceiver = "startReceiver", *UpdateReceiver = "updateReceiver",
                            *CompleteReceiver = "completeReceiver";
}  // namespace TweenKey

class TweenOptions {
 public:
  using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, Color, Ref<GameObject>, EaseFn>;

  TweenOptions& Set(const std::string& key, bool v) { return Put(key, v); }
  TweenOptions& Set(const std::string& key, int v) { return Put(key, v); }
  // Other integer types (long, unsigned, size_t) are kept as int.
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, int>) TweenOptions& Set(const std::string& key, I v) {
    return Put(key, static_cast<int>(v));
  }
  TweenOptions& Set(const std::string& key, float v) { return Put(key, v); }
  TweenOptions& Set(const std::string& key, double v) { return Put(key, static_cast<float>(v)); }
  TweenOptions& Set(const std::string& key, const char* v) { return Put(key, std::string(v ? v : "")); }
  TweenOptions& Set(const std::string& key, std::string v) { return Put(key, std::move(v)); }
  TweenOptions& Set(const std::string& key, Vec2 v) { return Put(key, Vec3(v)); }
  TweenOptions& Set(const std::string& key, Vec3 v) { return Put(key, v); }
  TweenOptions& Set(const std::string& key, Color v) { return Put(key, v); }
  TweenOptions& Set(const std::string& key, GameObject* v) { return Put(key, Ref<GameObject>(v)); }
  TweenOptions& Set(const std::string& key, EaseKind v) { return Put(key, Ease::NameOf(v)); }
  TweenOptions& Set(const std::string& key, EaseFn v) { return Put(key, std::move(v)); }
  // Any callable of progress is a curve ease (a lambda, an animation curve object).
  template <class F>
  requires(std::is_invocable_r_v<float, F&, float> &&
           !std::is_arithmetic_v<std::decay_t<F>>) TweenOptions& Set(const std::string& key, F&& curve) {
    return Put(key, EaseFn(std::forward<F>(curve)));
  }

  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  const Value* Find(const std::string& key) const;
  const std::map<std::string, Value>& Entries() const { return values_; }

  // Typed reads: empty when the key is absent, or (with a log line) when it holds another type.
  std::optional<float> Number(const std::string& key) const;  // a float or an int
  std::optional<bool> Flag(const std::string& key) const;
  std::optional<std::string> Text(const std::string& key) const;
  std::optional<Vec3> Vector(const std::string& key) const;
  std::optional<Color> Colour(const std::string& key) const;
  Ref<GameObject> Object(const std::string& key) const;
  // The ease: a name (an unknown one logs and gives the default) or a curve.
  EaseFn Curve(const std::string& key) const;  // empty unless the key holds a curve
  std::optional<EaseKind> EaseByName(const std::string& key) const;

 private:
  TweenOptions& Put(const std::string& key, Value v) {
    values_[key] = std::move(v);
    return *this;
  }

  std::map<std::string, Value> values_;
};

}  // namespace twelve
