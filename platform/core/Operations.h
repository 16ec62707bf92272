// Named operations of a component class: what delayed calls, tween callbacks, animation events and
// messages call by name. Each class fills its table once; the table is kept per dynamic type.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

#include "Math.h"

namespace twelve {

class Component;

// The argument a named call carries: none, or the value a tween or message passes along.
using OpArg = std::variant<std::monostate, float, int, bool, std::string, Vec2, Vec3, Color>;

class OperationTable {
 public:
  using Fn = std::function<void(Component*, const OpArg&)>;

  template <class T> void Add(const std::string& name, void (T::*fn)()) {
    ops_[name] = [fn](Component* c, const OpArg&) { (static_cast<T*>(c)->*fn)(); };
  }
  template <class T> void Add(const std::string& name, void (T::*fn)(float)) {
    ops_[name] = [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(AsFloat(a)); };
  }
  template <class T> void Add(const std::string& name, void (T::*fn)(int)) {
    ops_[name] = [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(static_cast<int>(AsFloat(a))); };
  }
  template <class T> void Add(const std::string& name, void (T::*fn)(bool)) {
    ops_[name] = [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(AsFloat(a) != 0); };
  }
  template <class T> void Add(const std::string& name, void (T::*fn)(const std::string&)) {
    ops_[name] = [fn](Component* c, const OpArg& a) {
      const std::string* s = std::get_if<std::string>(&a);
      (static_cast<T*>(c)->*fn)(s ? *s : std::string());
    };
  }
  template <class T> void Add(const std::string& name, void (T::*fn)(Vec3)) {
    ops_[name] = [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(AsVec3(a)); };
  }
  template <class T> void Add(const std::string& name, void (T::*fn)(Color)) {
    ops_[name] = [fn](Component* c, const OpArg& a) {
      const Color* v = std::get_if<Color>(&a);
      (static_cast<T*>(c)->*fn)(v ? *v : Color());
    };
  }

  bool Has(const std::string& name) const { return ops_.count(name) != 0; }
  // Returns false when the class declares no operation of that name.
  bool Call(Component* target, const std::string& name, const OpArg& arg) const;

  static float AsFloat(const OpArg& a);
  static Vec3 AsVec3(const OpArg& a);

 private:
  std::unordered_map<std::string, Fn> ops_;
};

}  // namespace twelve
