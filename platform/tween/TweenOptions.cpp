// Typed reads of a tween option table.
#include "platform/tween/TweenOptions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace twelve {

// Returns a pointer into the table, or null when the key is absent, without logging. It is good
// only while the table keeps that entry.
const TweenOptions::Value* TweenOptions::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

namespace {
// An absent key is silent, since options may be left out; a wrong type is logged and then treated
// as absent.
template <class T>
std::optional<T> Read(const TweenOptions& options, const std::string& key, const char* expected) {
  const TweenOptions::Value* v = options.Find(key);
  if (!v) return std::nullopt;
  if (auto* x = std::get_if<T>(v)) return *x;
  Log::Warning(Log::Cat("tween option \"", key, "\" should be ", expected, "; it is left out"));
  return std::nullopt;
}
}  // namespace

std::optional<float> TweenOptions::Number(const std::string& key) const {
  // A whole number such as Set("duration", 1) is stored as an int, which Read<float> would reject
  // with a warning.
  if (const Value* v = Find(key))
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
  return Read<float>(*this, key, "a number");
}
std::optional<bool> TweenOptions::Flag(const std::string& key) const {
  return Read<bool>(*this, key, "true or false");
}
std::optional<std::string> TweenOptions::Text(const std::string& key) const {
  return Read<std::string>(*this, key, "a text");
}
std::optional<Vec3> TweenOptions::Vector(const std::string& key) const {
  return Read<Vec3>(*this, key, "a vector");
}
std::optional<Color> TweenOptions::Colour(const std::string& key) const {
  return Read<Color>(*this, key, "a colour");
}
// Absent and wrongly typed both give an empty Ref, so callers need Has to tell a missing key
// apart.
Ref<GameObject> TweenOptions::Object(const std::string& key) const {
  return Read<Ref<GameObject>>(*this, key, "an object").value_or(Ref<GameObject>());
}

// Gives no warning for other types, because the same key may hold an ease name.
EaseFn TweenOptions::Curve(const std::string& key) const {
  const Value* v = Find(key);
  if (auto* f = v ? std::get_if<EaseFn>(v) : nullptr) return *f;
  return {};
}

std::optional<EaseKind> TweenOptions::EaseByName(const std::string& key) const {
  const Value* v = Find(key);
  // A function is legal under this key, so it is sorted out before Text could warn about it.
  if (!v || std::holds_alternative<EaseFn>(*v)) return std::nullopt;
  auto name = Text(key);
  if (!name) return std::nullopt;
  if (auto kind = Ease::FromName(*name)) return kind;
  Log::Warning(Log::Cat("unknown ease \"", *name, "\"; using ", Ease::NameOf(Ease::Default)));
  // The caller supplies the default named in the warning.
  return std::nullopt;
}

}  // namespace twelve
