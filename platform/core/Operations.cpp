/*
 * Finds a named operation in the table and runs it on a component, with fallbacks that turn a
 * loosely typed argument into a number or vector.
 */
#include "platform/core/Operations.h"

namespace twelve {

bool OperationTable::Call(Component* target, const std::string& name, const OpArg& arg) const {
  auto it = ops_.find(name);
  if (it == ops_.end()) return false;
  it->second(target, arg);
  return true;
}

// Vectors give their x, so (2, 5, 0) reads as 2; text, a Color or no argument gives 0.
float OperationTable::AsFloat(const OpArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
  if (auto* v = std::get_if<Vec3>(&a)) return v->x;
  if (auto* v = std::get_if<Vec2>(&a)) return v->x;
  return 0;
}

Vec3 OperationTable::AsVec3(const OpArg& a) {
  if (auto* v = std::get_if<Vec3>(&a)) return *v;
  if (auto* v = std::get_if<Vec2>(&a)) return Vec3(*v);
  // A scalar fills all three axes: 1.5 becomes (1.5, 1.5, 1.5).
  float f = AsFloat(a);
  return {f, f, f};
}

}  // namespace twelve
